#pragma once

#include "foundations/game_events.h"

// The quests count what the game's facts say happened.
namespace volley::quest_counting {

// Counts one fact on the live boost shop's quests; nothing when none is live.
void Count(const GameEvent& event);

// Starts counting the game's facts; the first call listens, later ones change nothing.
void ListenToTheGame();

}  // namespace volley::quest_counting
