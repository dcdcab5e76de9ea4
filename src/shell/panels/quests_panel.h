#pragma once

#include "engine/object_ref.h"

namespace volley {
class BoostShopController;
}  // namespace volley

namespace volley::platform {
class UiBuilder;
}  // namespace volley::platform

namespace volley::shell {

// The quests panel: a titled card over the dimmed field with its close
// button. Fills `area`, starts hidden; the shop's questsPanel is its root.
// Returns the card, where the quest rows go.
platform::ObjectRef BuildQuestsPanel(platform::UiBuilder& ui, platform::ObjectRef area,
                                     const platform::Ref<BoostShopController>& shop);

}  // namespace volley::shell
