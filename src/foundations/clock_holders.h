#pragma once

#include <string_view>

// The names under which the game holds its clock (see GameClock::Hold). A
// panel that freezes play holds under its own panel name, so the open panels
// and the holds read alike in --dump-state.
namespace volley::holders {

inline constexpr std::string_view kBoostShop = "boostShop";
inline constexpr std::string_view kQuests = "quests";
inline constexpr std::string_view kBallShop = "ballShop";
inline constexpr std::string_view kLevelUp = "levelUp";
inline constexpr std::string_view kGameOver = "gameOver";
inline constexpr std::string_view kOffline = "offline";
// A rewarded advert while it plays.
inline constexpr std::string_view kAdvert = "advert";

}  // namespace volley::holders
