#pragma once

#include "engine/object_ref.h"

namespace volley {
class BoostShopController;
}  // namespace volley

namespace volley::platform {
class UiBuilder;
}  // namespace volley::platform

namespace volley::shell {

// The boost shop: a card with one row per boost (its count, a use button
// while one is owned in the game scene, a get button asking for an advert
// otherwise), destroy-all for game money, and the money pack. Fills `area`,
// starts hidden, and is wired into the shop's labels and operations; the
// shop's boostShopPanel is its root.
platform::ObjectRef BuildBoostShopPanel(platform::UiBuilder& ui, platform::ObjectRef area,
                                        const platform::Ref<BoostShopController>& shop);

}  // namespace volley::shell
