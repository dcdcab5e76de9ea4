#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace volley::services {

// Carries work from the threads of outside services over to the game thread.
// Any thread may post; the game thread runs what was posted, in order of
// arrival, when it drains the queue. Nothing posted runs on the poster's thread.
class GameThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted before this call began, oldest first. Work that
    // posts again is run at the next drain, so one drain always ends.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    // The list being run, kept between drains: draining an empty queue
    // every frame allocates nothing.
    std::vector<std::function<void()>> running_;
};

}  // namespace volley::services
