#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/content/economy_outlook.h"

namespace volley::autoplay {

// The six tracks by the names of their buy buttons.
using shell::outlook::kTrackNames;

// The levels of the six tracks as the upgrade panel shows them; a track the
// bot has not read yet, or at its top, has none.
struct Kit {
    std::array<std::optional<int>, kTrackNames.size()> levels{};

    std::optional<int> LevelOf(std::string_view track) const;
    void SetLevel(std::string_view track, int level);
};

// What the bot has seen of the game and of its own play.
struct Situation {
    int playerLevel = 1;
    std::vector<double> fieldHp;    // the numbers on the blocks now on the field
    double heldShare = 0;           // of the time seen, the share the ball limit held shots back
    double tapsPerSecond = 0;       // the bot's own taps
};

// The next level to buy of one track, and what it is worth: the gain in
// blocks destroyed a second times the wave-clear bonus (what clears waves
// and what pays for them), per coin, over the few levels it takes to reach a
// jump in value.
struct TrackChoice {
    std::string_view track;
    int levelsAhead = 1;      // the levels weighed together, this one first
    double price = 0;         // of the next level
    double valuePerCoin = 0;  // over all `levelsAhead` levels
};

// Every track that can still be bought, best value per coin first.
std::vector<TrackChoice> RankTracks(const Kit& kit, const Situation& situation);

// Blocks destroyed a second by balls and taps with `kit` against the field
// seen and the waves ahead, judged from what the kit `now` was seen to do;
// and the same times the wave-clear bonus.
double KillsPerSecond(const Kit& kit, const Kit& now, const Situation& situation);
double Need(const Kit& kit, const Kit& now, const Situation& situation);

}  // namespace volley::autoplay
