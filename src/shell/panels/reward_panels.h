#pragma once

#include "engine/object_ref.h"
#include "engine/ui/ui_builder.h"
#include "shell/content/game_content.h"

namespace volley {
class BoostShopController;
}  // namespace volley

namespace volley::shell {

// Fills a scene's quests and ball-shop cards (the ones BuildQuestsPanel and
// BuildBallShopPanel return) with their rows, and gives the boost shop its
// quest list and the tracker that loads, saves and badges it. Any scene with
// a boost shop can call it once: the game and the menu.
void FillRewardPanels(platform::UiBuilder& ui, platform::World& world, const platform::Ref<BoostShopController>& shop,
                      platform::ObjectRef questsCard, platform::ObjectRef ballShopCard, const GameContent& content);

}  // namespace volley::shell
