#pragma once

#include <string>
#include <vector>

#include "engine/object_ref.h"
#include "engine/ui/ui_builder.h"
#include "rewards/level.h"
#include "shell/content/game_content.h"

namespace volley::shell {

// What a quest asks, as the panel words it: "Destroy 100 blocks".
std::string QuestGoalText(Level::Type type, int32_t goal);
// What it gives: "+5.000", "2 x five-fold earnings", "Profile icon".
std::string QuestRewardText(const QuestReward& reward);

// The rows of the quests panel, one per quest of the content file, under
// `list` (the card's body, rows from its top): goal, reward, progress bar,
// collect button ("quests.collect.<id>"), collected mark and lock overlay.
// Each row's Level lives on an object under `holder`, which stays active
// while the panel is hidden, so entries keep counting and the badge stays
// right. Works in any scene; returns the entries in list order.
std::vector<platform::Ref<Level>> BuildQuestRows(platform::UiBuilder& ui, platform::World& world,
                                                 platform::ObjectRef list, platform::ObjectRef holder,
                                                 const GameContent& content);

}  // namespace volley::shell
