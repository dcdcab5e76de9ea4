#pragma once

#include <cstdint>
#include <string>

#include "autoplay/finger.h"
#include "autoplay/purchase_value.h"
#include "autoplay/style.h"
#include "platform/input/pointer_state.h"
#include "shell/dump/player_view.h"

namespace volley::platform {
class World;
}  // namespace volley::platform

namespace volley::autoplay {

// What the bot has done so far.
struct BotTally {
    int64_t purchases = 0;  // upgrade levels bought
    int64_t taps = 0;       // presses on blocks
    int64_t steers = 0;     // holds that aimed the shooter
    int64_t playOns = 0;    // game-over panels closed
    std::string savingFor;  // the track the bot would buy next, once it can pay
};

// A player bot. It sees only what the screen shows (the blocks and their
// numbers, the shooter, the buttons and their labels, the open panels) and
// acts only through one finger: the same pointer path and the same buttons
// as a person. It draws nothing at random, so a seeded game plays the same.
class Bot {
public:
    explicit Bot(Style style);

    // The finger for the coming frame; looks at the screen when the finger
    // has nothing planned.
    platform::PointerState NextFrame(const platform::World& world);

    Style PlayStyle() const { return style_; }
    const BotTally& Tally() const { return tally_; }
    // Processor seconds spent looking at the screen and deciding: the bot's
    // own cost, which is not the game's.
    double ThinkingSeconds() const { return thinkingSeconds_; }

private:
    enum class Errand { None, Upgrades, Boosts, Quests };

    void Decide(const shell::PlayerView& view);
    bool AnswerPanel(const shell::PlayerView& view);
    bool GoOnErrand(const shell::PlayerView& view);
    bool StartErrand(const shell::PlayerView& view);
    void BuyUpgrades(const shell::PlayerView& view);
    void ReadKit(const shell::PlayerView& view);
    void WatchBalls(const shell::PlayerView& view);
    Situation SituationSeen(const shell::PlayerView& view) const;
    void UseBoosts(const shell::PlayerView& view);
    void CollectQuests(const shell::PlayerView& view);
    bool UseFieldBoost(const shell::PlayerView& view);
    void PlayField(const shell::PlayerView& view);
    bool Steer(const shell::PlayerView& view, int frames);
    bool Press(const shell::PlayerView& view, const std::string& id);
    void EndErrand(const shell::PlayerView& view, const char* closeId);
    bool Due(int64_t& nextFrame, int64_t everyFrames);

    Style style_;
    Finger finger_;
    BotTally tally_;
    int64_t frame_ = 0;
    double thinkingSeconds_ = 0;
    Errand errand_ = Errand::None;
    int errandSteps_ = 0;
    Kit kit_;
    double heldShare_ = 0;  // of the looks at the field, the share with every allowed ball out
    bool askedToDouble_ = false;  // on the panel now shown
    int64_t advertWatchStart_ = -1;
    int64_t nextBuy_ = 0, nextBoosts_ = 0, nextQuests_ = 0, nextAdvert_ = 0, nextSteer_ = 0, nextFieldBoost_ = 0;
};

}  // namespace volley::autoplay
