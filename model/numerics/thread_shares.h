// Work split into shares that run side by side on worker threads: the searches of one share keep
// nothing that another reads (the model's memos are kept per thread, each the result the search would
// give), so the results are those of one thread taking every share in turn.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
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

namespace thread_shares_detail {

// The shares of one RunShares call: the next share no thread has taken, and how many are done.
struct Batch {
    std::size_t shares = 0;
    void* work = nullptr;
    void (*run)(void* work, std::size_t k) = nullptr;
    std::size_t next = 1;  // share 0 is the caller's
    std::size_t done = 0;
    std::exception_ptr failure;  // the first exception a share threw
};

// Worker threads kept from one call to the next, so that the results the searches keep on each
// thread serve the later calls as well. The workers take the shares of the open batches in turn; the
// caller of a batch takes its share 0 and then every share of it that no worker has taken, and waits
// only for shares that are running, so a call always finishes, also where several run at once.
class SharePool {
public:
    static SharePool& instance()
    {
        static SharePool pool;
        return pool;
    }

    ~SharePool() { end(); }

    void runShares(Batch& batch)
    {
        if (batch.shares == 0) return;
        // A share that itself splits its work into shares runs them on its own worker: the workers
        // are taken by the batch of the share.
        if (batch.shares == 1 || onWorker()) {
            for (std::size_t k = 0; k < batch.shares; ++k) runShare(batch, k);
            if (batch.failure) std::rethrow_exception(batch.failure);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            startWorkers(batch.shares - 1);
            open_.push_back(&batch);
        }
        // One worker woken for each share beside the caller's: the other kept workers sleep on, where
        // waking every one of them would cost each idle core a wake-up for nothing.
        for (std::size_t k = 1; k < batch.shares; ++k) work_.notify_one();
        runShare(batch, 0);
        std::unique_lock lock(mutex_);
        while (batch.next < batch.shares) {
            const std::size_t k = take(batch);
            lock.unlock();
            runShare(batch, k);
            lock.lock();
        }
        progress_.wait(lock, [&batch] { return batch.done == batch.shares; });
        if (batch.failure) std::rethrow_exception(batch.failure);
    }

    // Ends the workers (each once its share is done), and with them the results their searches keep.
    // One end at a time: a second caller waits until the workers of the first have ended, so that
    // none of them misses the call to end.
    void end()
    {
        std::lock_guard endingOne(endMutex_);
        std::vector<std::thread> ending;
        {
            std::lock_guard lock(mutex_);
            ending.swap(workers_);
            ending_ = true;
        }
        work_.notify_all();
        for (std::thread& worker : ending) worker.join();
        std::lock_guard lock(mutex_);
        ending_ = false;
    }

    std::size_t workers()
    {
        std::lock_guard lock(mutex_);
        return workers_.size();
    }

private:
    SharePool() = default;

    static bool& onWorker()
    {
        thread_local bool worker = false;
        return worker;
    }

    // Up to `wanted` workers, no more than the cores the process may use besides the caller's; none
    // while the workers end. A thread the system does not start leaves its shares to the caller.
    void startWorkers(std::size_t wanted)
    {
        if (ending_) return;
        const std::size_t count = std::min(wanted, UsableCores() - 1);
        try {
            while (workers_.size() < count) workers_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
    }

    // The next share of the batch, taken under the lock; the batch leaves the open ones with its last.
    std::size_t take(Batch& batch)
    {
        const std::size_t k = batch.next++;
        if (batch.next == batch.shares) open_.erase(std::find(open_.begin(), open_.end(), &batch));
        return k;
    }

    void runShare(Batch& batch, std::size_t k)
    {
        std::exception_ptr failure;
        try {
            batch.run(batch.work, k);
        } catch (...) {
            failure = std::current_exception();
        }
        bool last = false;
        {
            std::lock_guard lock(mutex_);
            if (failure && !batch.failure) batch.failure = failure;
            last = ++batch.done == batch.shares;
        }
        if (last) progress_.notify_all();
    }

    void serve()
    {
        onWorker() = true;
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [this] { return ending_ || !open_.empty(); });
            if (ending_) return;
            Batch& batch = *open_.front();
            const std::size_t k = take(batch);
            lock.unlock();
            runShare(batch, k);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::mutex endMutex_;  // held through a whole end()
    std::condition_variable work_, progress_;
    std::deque<Batch*> open_;  // the batches with shares no thread has taken
    std::vector<std::thread> workers_;
    bool ending_ = false;
};

}  // namespace thread_shares_detail

// Runs share(k) for every k in [0, shares): share 0 on the calling thread, the others on worker
// threads kept from call to call (at most one fewer than the cores the process may use), and on the
// calling thread every share no worker has taken. A share that itself runs shares runs them on its
// own thread. Returns when every share is done; an exception of a share is thrown on once every
// share is done.
template <class Share>
void RunShares(std::size_t shares, Share&& share)
{
    auto call = [&share](std::size_t k) { share(k); };
    using Call = decltype(call);
    thread_shares_detail::Batch batch;
    batch.shares = shares;
    batch.work = &call;
    batch.run = [](void* work, std::size_t k) { (*static_cast<Call*>(work))(k); };
    thread_shares_detail::SharePool::instance().runShares(batch);
}

// Ends the worker threads of RunShares, and with them every result the model's searches keep on
// them; the next RunShares starts new ones. For timing work as if it had never run before; to be
// called while no shares run.
inline void EndShareWorkers() { thread_shares_detail::SharePool::instance().end(); }

// The worker threads that RunShares keeps now: none before the first call that splits its work into
// more than one share and after EndShareWorkers, until the next such call.
inline std::size_t ShareWorkers() { return thread_shares_detail::SharePool::instance().workers(); }
