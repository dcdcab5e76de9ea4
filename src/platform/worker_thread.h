#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace volley::platform {

// A thread of its own that runs the jobs given to it one by one, in order,
// as an outside service runs its callbacks. The browser build has no
// threads: there each job runs at once, on the thread that gives it.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();  // finishes the jobs already given, then stops
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Run(std::function<void()> job);
    // Blocks until every job given so far has run.
    void AwaitIdle();

private:
#ifndef __EMSCRIPTEN__
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    uint64_t given_ = 0;
    uint64_t done_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
#endif
};

}  // namespace volley::platform
