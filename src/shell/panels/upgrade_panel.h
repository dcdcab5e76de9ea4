#pragma once

#include <functional>

#include "engine/object_ref.h"
#include "engine/ui/ui_builder.h"

namespace volley {
class Statistics;
class UpgradeController;
}  // namespace volley

namespace volley::shell {

// The upgrade panel of the game scene: a card over the dimmed field with one
// row per upgrade track (title, value, level, and a buy button showing the
// price), wired into Statistics' labels and buy operations. The card fills
// `area` with its backdrop and starts hidden; the returned root is what
// Statistics::upgradeHolder shows and hides.
platform::ObjectRef BuildUpgradePanel(platform::UiBuilder& ui, platform::ObjectRef area,
                                      const platform::Ref<Statistics>& statistics);

// The same card for the menu's upgrade screen, wired into UpgradeController;
// onClose runs on its close button. The caller names, places and hides it.
platform::UiCard BuildUpgradeScreen(platform::UiBuilder& ui, platform::ObjectRef area,
                                    const platform::Ref<UpgradeController>& controller, std::function<void()> onClose);

// Shows the panel with its buy buttons coloured for the money now, so the
// player never sees the colours of the last time it was open.
void OpenUpgradePanel(const platform::Ref<Statistics>& statistics);
void CloseUpgradePanel(const platform::Ref<Statistics>& statistics);

}  // namespace volley::shell
