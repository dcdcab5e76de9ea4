#pragma once

#include <optional>
#include <string_view>

#include "economy/upgrade_tracks.h"

namespace volley::shell {

// What the game's own rules make of a level, for a player who weighs what to
// buy: the bot asks here instead of keeping its own copy of the numbers.
// Tracks are named as their buy buttons are ("ballDamage" of
// "upgrades.ballDamage"); an unknown name gives nothing.
namespace outlook {

// The six tracks' names, in the upgrade panel's order.
using volley::kTrackNames;

// The track's value at `level`: balls, damage, tap damage, metres a second,
// offline percent, shots a second.
std::optional<double> TrackValue(std::string_view track, int level);
// The price of the level after `level`.
std::optional<double> NextLevelPrice(std::string_view track, int level);
// Whether `level` is the track's top.
bool AtMaxLevel(std::string_view track, int level);

// The toughness of the next wave at player level `level` with `ballDamage`.
double WaveToughness(int level, double ballDamage);
// The wave-clear bonus paid at `level`.
double WaveClearBonus(double ballDamage, double fireRate, int level);
// Blocks destroyed that fill the level bar at `level`.
int BlocksToLevelUp(int level);

}  // namespace outlook
}  // namespace volley::shell
