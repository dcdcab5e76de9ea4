#pragma once

#include <functional>
#include <string>

namespace volley::services {

// One advert to play full-screen over the game.
struct AdvertPlay {
    std::string service;  // "primary" or "fallback", for the card's small print
    float seconds = 15;   // how long it runs before the reward is earned
    // Called once, the moment the advert has run to its end.
    std::function<void()> onEarned;
    // Called once when the player closes it; `earned` tells whether it ran to its end.
    std::function<void(bool earned)> onClosed;
};

// Where the house adverts play: the game draws them itself. Used on the game thread.
class AdvertScreen {
public:
    virtual ~AdvertScreen() = default;
    // False when nothing could be put on screen; nothing is called back then.
    virtual bool Play(AdvertPlay play) = 0;
    virtual bool Playing() const = 0;
};

// The screen the house adverts of this run play on, or none.
using AdvertScreenSource = std::function<AdvertScreen*()>;

}  // namespace volley::services
