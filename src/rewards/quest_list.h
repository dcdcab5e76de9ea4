#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine.h"
#include "rewards/level.h"

namespace volley::quest_list {

using Levels = std::vector<platform::Ref<Level>>;

// Adds n to every entry of that type that counts (open and not collected).
void AddProgress(const Levels& levels, Level::Type type, int32_t n);

// Entries whose goal is reached and whose reward is still to take.
int32_t CountReadyToCollect(const Levels& levels);

// Loads every entry not loaded yet.
void SetupAll(const Levels& levels);
// Writes every set-up entry's progress; entries not yet loaded keep their saved value.
void SaveAll(const Levels& levels);

// Loads the entries half a second in, then saves them every 3 s of game
// time, so nothing is saved while the clock stands. `levels` must outlive
// the routine: pass the list of the component that runs it.
platform::Routine SaveQuestProgression(const Levels* levels);

// Saves the live quest list, if there is one: the app calls this when it
// goes to the background, before the store is flushed.
void SaveLiveQuests();

}  // namespace volley::quest_list
