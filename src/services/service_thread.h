#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace volley::services {

// A thread of an outside service: it runs the jobs given to it one by one,
// in order, as a phone SDK runs its callbacks on a thread of its own.
class ServiceThread {
public:
    ServiceThread();
    ~ServiceThread();  // finishes the jobs already given, then stops
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    void Run(std::function<void()> job);
    // Blocks until every job given so far has run.
    void AwaitIdle();
    bool IsThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    uint64_t given_ = 0;
    uint64_t done_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace volley::services
