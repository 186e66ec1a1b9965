// A press timed as one that has not been made before: the model's homogenization searches keep their
// last results on each thread, and a run repeated on the same thread would time those kept results.
// Each run goes on a thread of its own, which starts with none kept.
#pragma once

#include <thread>
#include <utility>

template <class Run>
void coldRun(Run&& run)
{
    std::thread thread(std::forward<Run>(run));
    thread.join();
}
