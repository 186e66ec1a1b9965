// Work split into shares that run on threads of their own: the searches of one share keep nothing
// that another reads (the model's memos are kept per thread), so the results are those of one
// thread taking every share in turn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>
#if defined(__linux__)
#include <sched.h>
#endif

// The CPUs this process may run on: its affinity mask on Linux, the machine's cores elsewhere; at
// least one.
inline std::size_t UsableCores()
{
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs share(k) for every k in [0, shares): share 0 on the calling thread, each other on a thread of
// its own, and on the calling thread every share for which the system starts no thread (a process or
// memory limit). Returns when every share is done.
template <class Share>
void RunShares(std::size_t shares, Share&& share)
{
    std::vector<std::jthread> helpers;
    helpers.reserve(shares > 0 ? shares - 1 : 0);
    std::size_t started = 1;
    try {
        for (; started < shares; ++started) helpers.emplace_back(share, started);
    } catch (const std::system_error&) {
        // No further thread: the calling thread takes the shares left.
    }
    if (shares > 0) share(std::size_t{0});
    for (std::size_t k = started; k < shares; ++k) share(k);
}
