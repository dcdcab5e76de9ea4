#pragma once

#include <cstdint>

#include "engine/component.h"

namespace volley::platform {
class UiText;
}

namespace volley {

class BoostShopController;

// Sits beside the boost shop and looks after its quest list: loads and saves
// the entries on game time, and keeps the completed-quest badge on the
// quests button.
class QuestTracker : public platform::Behaviour<QuestTracker> {
public:
    platform::Ref<BoostShopController> shop;
    int32_t completedQuestCount = 0;
    platform::Ref<platform::UiText> questCountText;
    platform::ObjectRef questCount;  // the badge
    void MapHandles(const platform::CloneMap& map) override { map(shop, questCountText, questCount); }

    void OnStart() override;
    void OnFrame() override;

    // Recounts the quests ready to collect and shows the badge for them.
    void CheckForCompletedQuests();
};

// The tracker of a boost shop, made on its object the first time it is asked for.
platform::Ref<QuestTracker> QuestTrackerOf(const platform::Ref<BoostShopController>& shop);

}  // namespace volley
