/*
 * Runs queued jobs on one thread, with the queue, the counters and the stop flag guarded by
 * mutex_. In the browser build Run has finished the job when it returns, so AwaitIdle has nothing
 * to wait for.
 */
#include "platform/worker_thread.h"

namespace volley::platform {

#ifdef __EMSCRIPTEN__

WorkerThread::WorkerThread() = default;
WorkerThread::~WorkerThread() = default;
void WorkerThread::Run(std::function<void()> job) {
    if (job) job();
}
void WorkerThread::AwaitIdle() {}

#else

WorkerThread::WorkerThread() : thread_([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WorkerThread::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        ++given_;
    }
    wake_.notify_one();
}

void WorkerThread::AwaitIdle() {
    // A job waiting for its own thread would never end.
    if (std::this_thread::get_id() == thread_.get_id()) return;
    std::unique_lock lock(mutex_);
    // Jobs given later do not prolong the wait: with 5 given, it ends once done_ reaches 5, even
    // if a sixth is queued.
    const uint64_t target = given_;
    idle_.wait(lock, [&] { return done_ >= target; });
}

void WorkerThread::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // The lock is dropped while the job runs, so the job may call Run itself without a
        // deadlock.
        lock.unlock();
        job();
        lock.lock();
        ++done_;
        idle_.notify_all();
    }
}

#endif

}  // namespace volley::platform
