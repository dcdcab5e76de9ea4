#pragma once

#include <vector>

#include "engine/object_ref.h"
#include "engine/ui/ui_builder.h"
#include "rewards/ball_button_controller.h"
#include "shell/content/game_content.h"

namespace volley::shell {

// The ball shop's body under `body` (the card, below its title): the
// player's money, the skin in use, and a grid with one cell per skin of the
// content file: its picture, its price in short form, and buy
// ("balls.buy.<id>"), select ("balls.select.<id>") or the in-use mark.
// Works in any scene; returns the cells' button groups in content order.
std::vector<platform::Ref<BallButtonController>> BuildBallShopRows(platform::UiBuilder& ui,
                                                                    platform::ObjectRef body,
                                                                    const GameContent& content);

}  // namespace volley::shell
