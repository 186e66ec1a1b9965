// A press timed as one that has not been made before: the model's searches keep their last results
// on each thread, and a run repeated on the same thread would time those kept results. Each run goes
// on a thread of its own, which starts with none kept, and the worker threads of RunShares, which
// keep theirs from one call to the next, are ended first: the run starts new ones. Within the run
// the workers stay, as they do between the steps of a press in the windows.
#pragma once

#include <thread>
#include <utility>

#include "model/numerics/thread_shares.h"

template <class Run>
void coldRun(Run&& run)
{
    EndShareWorkers();
    std::thread thread(std::forward<Run>(run));
    thread.join();
}
