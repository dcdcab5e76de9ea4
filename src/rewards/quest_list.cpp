/*
 * Walks a list of quest entries to count, load and save them, skipping references whose object is
 * gone. The routine loads first and then saves in a loop that has no end of its own, so it runs
 * until its owner stops it.
 */
#include "rewards/quest_list.h"

#include "rewards/boost_shop_controller.h"

namespace volley::quest_list {

void AddProgress(const Levels& levels, Level::Type type, int32_t n) {
    for (const platform::Ref<Level>& quest : levels) {
        // An entry whose object is gone no longer counts.
        if (quest && quest->type == type && quest->Counts()) quest->AddProgress(n);
    }
}

int32_t CountReadyToCollect(const Levels& levels) {
    int32_t ready = 0;
    for (const platform::Ref<Level>& quest : levels) {
        if (quest && quest->IsReadyToCollect()) ++ready;
    }
    return ready;
}

void SetupAll(const Levels& levels) {
    for (const platform::Ref<Level>& quest : levels) {
        // Loading twice would overwrite progress counted since the last save with the older stored
        // number.
        if (quest && !quest->IsSetUp()) quest->Setup();
    }
}

void SaveAll(const Levels& levels) {
    for (const platform::Ref<Level>& quest : levels) {
        if (quest && quest->IsSetUp()) quest->SaveProgression();
    }
}

platform::Routine SaveQuestProgression(const Levels* levels) {
    co_await platform::WaitSeconds{0.5};
    SetupAll(*levels);
    // Measured in game time from the routine's start, loading falls at 0.5 s and saves at about
    // 1.5, 4.5 and 7.5 s.
    co_await platform::WaitSeconds{1};
    while (true) {
        SaveAll(*levels);
        co_await platform::WaitSeconds{3};
    }
}

void SaveLiveQuests() {
    if (BoostShopController::THIS) SaveAll(BoostShopController::THIS->levels);
}

}  // namespace volley::quest_list
