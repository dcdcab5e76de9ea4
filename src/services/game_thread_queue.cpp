#include "services/game_thread_queue.h"

namespace volley::services {

void GameThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void GameThreadQueue::Drain() {
    std::deque<std::function<void()>> taken;
    {
        std::lock_guard lock(mutex_);
        taken.swap(pending_);
    }
    // Run outside the lock: the work may post, and posters must never wait on game code.
    for (std::function<void()>& work : taken) work();
}

bool GameThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace volley::services
