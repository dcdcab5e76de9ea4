#include "services/game_thread_queue.h"

namespace volley::services {

void GameThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void GameThreadQueue::Drain() {
    // A drain started by the work itself takes its own list and leaves the
    // one being run alone.
    std::vector<std::function<void()>> taken;
    taken.swap(running_);
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) {
            running_.swap(taken);
            return;
        }
        taken.swap(pending_);
    }
    // Run outside the lock: the work may post, and posters must never wait on game code.
    for (std::function<void()>& work : taken) work();
    taken.clear();
    if (taken.capacity() > running_.capacity()) running_.swap(taken);
}

bool GameThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace volley::services
