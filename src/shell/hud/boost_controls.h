#pragma once

#include "engine/object_ref.h"
#include "engine/ui/ui_place.h"
#include "platform/math_types.h"

namespace volley {
class BoostShopController;
}  // namespace volley

namespace volley::platform {
class UiBuilder;
class UiText;
}  // namespace volley::platform

// The game screen's ways into the boosts: the BOOSTS button with its badge
// of owned timed boosts, the round quests and ball-shop buttons, the two
// boost buttons at the foot of the field, and the pills that count down a
// timed boost in force.
namespace volley::shell {

// A small disc at the top-right corner of `parent` with a number on it; the
// label is handed back through `label`.
platform::ObjectRef CornerBadge(platform::UiBuilder& ui, platform::ObjectRef parent, float size, platform::Color color,
                                platform::Color textColor, platform::Ref<platform::UiText>& label);

void BuildBoostsButton(platform::UiBuilder& ui, platform::ObjectRef band, const platform::UiPlace& place,
                       const platform::Ref<BoostShopController>& shop);

void BuildShopButtons(platform::UiBuilder& ui, platform::ObjectRef band, const platform::UiPlace& quests,
                      const platform::UiPlace& balls, const platform::Ref<BoostShopController>& shop);

// Destroy-all at the left and half-life at the right, just above the floor
// line (`floorHeight` canvas units up), each with its saved count.
void BuildFieldBoostButtons(platform::UiBuilder& ui, platform::ObjectRef canvas, float floorHeight,
                            const platform::Ref<BoostShopController>& shop);

// Under the top band: five-fold earnings at the left, tap booster at the right.
void BuildBoostTimers(platform::UiBuilder& ui, platform::ObjectRef canvas);

}  // namespace volley::shell
