/*
 * Runs jobs in order on one owned thread. Run and the destructor change the shared state under
 * mutex_ and wake Loop, which counts each finished job in done_ for AwaitIdle.
 */
#include "services/service_thread.h"

namespace volley::services {

ServiceThread::ServiceThread() : thread_([this] { Loop(); }) {}

ServiceThread::~ServiceThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ServiceThread::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        ++given_;
    }
    wake_.notify_one();
}

void ServiceThread::AwaitIdle() {
    if (IsThisThread()) return;  // a job waiting for itself would never end
    std::unique_lock lock(mutex_);
    // Jobs given later are not waited for: with given_ at 5, done_ reaching 5 is enough.
    const uint64_t target = given_;
    idle_.wait(lock, [&] { return done_ >= target; });
}

void ServiceThread::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while the job runs, so the job may itself call Run.
        lock.unlock();
        job();
        lock.lock();
        ++done_;
        idle_.notify_all();
    }
}

}  // namespace volley::services
