#include "foundations/game_events.h"

#include <algorithm>
#include <utility>

namespace volley {

GameEvents::ListenerId GameEvents::Listen(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, posted_, std::move(listener)});
    return id;
}

void GameEvents::StopListening(ListenerId id) {
    for (Entry& entry : listeners_) {
        if (entry.id == id) entry.listener = nullptr;
    }
    if (!delivering_) DropStopped();
}

size_t GameEvents::ListenerCount() const {
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                             [](const Entry& entry) { return entry.listener != nullptr; }));
}

void GameEvents::Post(GameEvent event) {
    waiting_.push_back({std::move(event), posted_++});
    if (delivering_) return;
    delivering_ = true;
    // A throwing listener leaves the list able to deliver the next fact.
    struct Done {
        GameEvents& events;
        ~Done() {
            events.delivering_ = false;
            events.waiting_.clear();
            events.nextWaiting_ = 0;
            events.DropStopped();
        }
    } done{*this};
    while (nextWaiting_ < waiting_.size()) {
        // A copy: a listener that posts may move the list's storage.
        const Posted posted = waiting_[nextWaiting_++];
        Deliver(posted);
    }
}

// By index: a listener may begin listening while this runs.
void GameEvents::Deliver(const Posted& posted) {
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (!listeners_[i].listener || posted.number < listeners_[i].firstHeard) continue;
        // A copy: the listener may stop listening, or add one, while it runs.
        const Listener listener = listeners_[i].listener;
        listener(posted.event);
    }
}

void GameEvents::DropStopped() {
    std::erase_if(listeners_, [](const Entry& entry) { return entry.listener == nullptr; });
}

GameEvents& GameEvents::OfTheGame() {
    static GameEvents events;
    return events;
}

}  // namespace volley
