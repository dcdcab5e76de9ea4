/*
 * Answers questions about tracks by name: it looks up the TrackId, asks the game's own formulas
 * and turns their results into plain numbers.
 */
#include "shell/content/economy_outlook.h"

#include <cmath>

#include "battlefield/wave_formulas.h"
#include "economy/level_progress.h"
#include "economy/upgrade_tracks.h"

namespace volley::shell::outlook {
namespace {

std::optional<TrackId> Named(std::string_view track) { return TrackNamed(track); }

// Levels outside what a save may hold have no value.
bool Holds(TrackId track, int level) { return level >= 0 && level <= SavedTopLevel(track); }

}  // namespace

std::optional<double> TrackValue(std::string_view track, int level) {
    const auto id = Named(track);
    // The id is tested first because Holds needs one. Level 0 and the saved top level both pass;
    // one level beyond gives nothing.
    if (!id || !Holds(*id, level)) return std::nullopt;
    return ValueAt(*id, level);
}

std::optional<double> NextLevelPrice(std::string_view track, int level) {
    const auto id = Named(track);
    if (!id || !Holds(*id, level)) return std::nullopt;
    // The qualified name calls the game's rule for a TrackId, not this function again.
    return volley::NextLevelPrice(*id, level).ToDouble();
}

bool AtMaxLevel(std::string_view track, int level) {
    const auto id = Named(track);
    // An unknown name counts as not at the top.
    return id && volley::AtMaxLevel(*id, level);
}

double WaveToughness(int level, double ballDamage) {
    return static_cast<double>(AverageHp(level, static_cast<int32_t>(ballDamage)));
}

double WaveClearBonus(double ballDamage, double fireRate, int level) {
    // Rounds to the nearest whole damage: 12.6 becomes 13.
    const auto damage = static_cast<int64_t>(std::llround(ballDamage));
    return WaveClearBonusFor(DecimalValue(damage), static_cast<float>(fireRate), level).credited.ToDouble();
}

int BlocksToLevelUp(int level) { return BlocksToUpgrade(level); }

}  // namespace volley::shell::outlook
