// Shares of work on the kept worker threads: every share runs once and is done when RunShares
// returns, share 0 on the calling thread, also where shares run shares of their own and where two
// threads split work at the same time; a share that throws leaves the workers serving, and the
// workers end for two callers at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <thread>
#include <vector>

#include "model/numerics/thread_shares.h"

namespace {

// How often each share of `shares` runs, `nested` shares of its own inside each where nested > 0.
std::vector<int> timesRun(std::size_t shares, std::size_t nested)
{
    std::vector<std::atomic<int>> runs(shares * (nested > 0 ? nested : 1));
    std::atomic<bool> firstOnCaller{shares == 0};
    const std::thread::id caller = std::this_thread::get_id();
    RunShares(shares, [&](std::size_t k) {
        if (k == 0) firstOnCaller = std::this_thread::get_id() == caller;
        if (nested == 0) {
            ++runs[k];
            return;
        }
        RunShares(nested, [&](std::size_t j) { ++runs[k * nested + j]; });
    });
    EXPECT_TRUE(firstOnCaller);
    std::vector<int> counts;
    for (const auto& r : runs) counts.push_back(r.load());
    return counts;
}

bool eachOnce(const std::vector<int>& counts)
{
    for (int c : counts)
        if (c != 1) return false;
    return true;
}

TEST(RunShares, RunsEveryShareOnce)
{
    const struct {
        std::size_t shares, nested;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {64, 0}, {1000, 0}, {1, 5}, {8, 16}, {33, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shares << " shares, " << c.nested << " nested");
        const std::vector<int> counts = timesRun(c.shares, c.nested);
        EXPECT_EQ(counts.size(), c.shares * (c.nested > 0 ? c.nested : 1));
        EXPECT_TRUE(eachOnce(counts));
    }
}

TEST(RunShares, RunsEveryShareOnceForTwoThreadsAtOnce)
{
    std::atomic<int> wrong{0};
    const auto splitter = [&wrong](std::size_t nested) {
        for (int i = 0; i < 200; ++i)
            if (!eachOnce(timesRun(9, nested))) ++wrong;
    };
    std::thread first(splitter, 0), second(splitter, 4);
    splitter(2);
    first.join();
    second.join();
    EXPECT_EQ(wrong, 0);
}

// The searches keep their results on each thread: the shares of many calls run on the calling
// thread and at most one worker per further core the process may use, whose kept results serve the
// later calls.
TEST(RunShares, KeepsItsWorkersFromOneCallToTheNext)
{
    std::atomic<std::size_t> threadsSeen{0};
    for (int call = 0; call < 50; ++call)
        RunShares(2 * UsableCores(), [&threadsSeen](std::size_t) {
            thread_local bool seen = false;
            if (!seen) ++threadsSeen;
            seen = true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
    EXPECT_LE(threadsSeen, UsableCores());
    EXPECT_EQ(ShareWorkers(), UsableCores() - 1);
    EndShareWorkers();
    EXPECT_EQ(ShareWorkers(), 0u);
    RunShares(1, [](std::size_t) {});
    EXPECT_EQ(ShareWorkers(), 0u) << "one share runs on the calling thread";
}

TEST(RunShares, ThrowsAShareExceptionOnceEveryShareIsDone)
{
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> done{0};
        EXPECT_THROW(RunShares(16,
                               [&done](std::size_t k) {
                                   if (k == 5) throw std::runtime_error("share 5");
                                   ++done;
                               }),
                     std::runtime_error);
        EXPECT_EQ(done, 15);
        EXPECT_TRUE(eachOnce(timesRun(16, 0)));
    }
    EndShareWorkers();
    EXPECT_TRUE(eachOnce(timesRun(16, 2)));
}

// Shares asked from a worker run on that worker: a share that throws there leaves the others to
// run too, and its exception comes once all are done.
TEST(RunShares, RunsEveryShareOnAWorkerBeforeThrowing)
{
    constexpr std::size_t kNested = 6;
    const std::size_t shares = 2 * UsableCores();
    std::atomic<int> done{0}, thrown{0};
    RunShares(shares, [&](std::size_t) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // leaves shares to the workers
        try {
            RunShares(kNested, [&done](std::size_t j) {
                if (j == 0) throw std::runtime_error("first nested share");
                ++done;
            });
        } catch (const std::runtime_error&) {
            ++thrown;
        }
    });
    EXPECT_EQ(thrown, static_cast<int>(shares));
    EXPECT_EQ(done, static_cast<int>(shares * (kNested - 1)));
}

// Two threads that end the workers at the same time both return, and the pool serves afterwards.
TEST(RunShares, EndsItsWorkersForTwoCallersAtOnce)
{
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(eachOnce(timesRun(4 * UsableCores(), 0)));
        std::thread other(EndShareWorkers);
        EndShareWorkers();
        other.join();
    }
    EXPECT_TRUE(eachOnce(timesRun(16, 2)));
}

}  // namespace
