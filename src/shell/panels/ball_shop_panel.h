#pragma once

#include "engine/object_ref.h"

namespace volley {
class BoostShopController;
}  // namespace volley

namespace volley::platform {
class UiBuilder;
}  // namespace volley::platform

namespace volley::shell {

// The ball shop: a titled card over the dimmed field with its close
// button. Fills `area`, starts hidden; the shop's ballShopPanel is its root.
// Returns the card, where the skin rows go.
platform::ObjectRef BuildBallShopPanel(platform::UiBuilder& ui, platform::ObjectRef area,
                                     const platform::Ref<BoostShopController>& shop);

}  // namespace volley::shell
