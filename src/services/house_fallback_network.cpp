/*
 * Plays the game's own advert card as the fallback video, with loading reduced to a clock
 * comparison. Initialize sets a ready time, IsReady compares the clock with it, and Show turns the
 * card's closing into a ShowResult. That closing also sets the next ready time, so no further load
 * request is needed.
 */
#include "services/house_fallback_network.h"

namespace volley::services {

const char* ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "failed";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Finished: return "finished";
    }
    return "unknown";
}

HouseFallbackNetwork::HouseFallbackNetwork(HouseAdvertSettings settings, AdvertScreenSource screen,
                                           ServiceClock clock)
    : settings_(settings), screen_(std::move(screen)), clock_(std::move(clock)) {}

void HouseFallbackNetwork::Initialize(const std::string& gameId) {
    if (gameId.empty()) return;  // no game id, no videos
    readyAt_ = clock_() + settings_.loadSeconds;
}

bool HouseFallbackNetwork::IsReady(const std::string& placementId) const {
    // With loadSeconds at 2 and Initialize called at 10, this turns true at 12.
    return !placementId.empty() && !showing_ && readyAt_ && clock_() >= *readyAt_;
}

void HouseFallbackNetwork::Show(const std::string& placementId, ResultCallback onResult) {
    AdvertScreen* screen = screen_ ? screen_() : nullptr;
    if (!IsReady(placementId) || screen == nullptr) {
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    AdvertPlay play;
    play.service = "fallback";
    play.seconds = settings_.advertSeconds;
    // The callback keeps `this`, so the network must outlive a playing card.
    play.onClosed = [this, onResult](bool earned) {
        showing_ = false;
        readyAt_ = clock_() + settings_.loadSeconds;  // the next video loads
        if (onResult) onResult(earned ? ShowResult::Finished : ShowResult::Skipped);
    };
    showing_ = true;
    // A refused card never calls onClosed, so the flag and the result are settled here; readyAt_
    // is unchanged and another show can be tried at once.
    if (!screen->Play(std::move(play))) {
        showing_ = false;
        if (onResult) onResult(ShowResult::Failed);
    }
}

}  // namespace volley::services
