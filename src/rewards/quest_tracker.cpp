#include "rewards/quest_tracker.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_text.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/quest_list.h"
#include "widgets/scene_widgets.h"

namespace volley {

void QuestTracker::OnStart() {
    // The routine is ours, so it stops before the list it walks goes away.
    if (shop) StartRoutine(quest_list::SaveQuestProgression(&shop->levels));
}

void QuestTracker::OnFrame() {
    // Opened in the first half second, the panel freezes the clock before the
    // timed load: load at once, so the player never sees progress missing.
    if (shop && IsShown(shop->questsPanel)) quest_list::SetupAll(shop->levels);
    CheckForCompletedQuests();
}

void QuestTracker::CheckForCompletedQuests() {
    if (!questCount || !questCountText || !shop) return;
    completedQuestCount = quest_list::CountReadyToCollect(shop->levels);
    const bool shown = completedQuestCount >= 1;
    if (shown) SetLabel(questCountText, std::to_string(completedQuestCount));
    SetShown(questCount, shown);
}

platform::Ref<QuestTracker> QuestTrackerOf(const platform::Ref<BoostShopController>& shop) {
    platform::Ref<QuestTracker> tracker = shop->Object().GetComponent<QuestTracker>();
    if (!tracker) {
        tracker = shop->Object().AddComponent<QuestTracker>();
        tracker->shop = shop;
    }
    return tracker;
}

}  // namespace volley
