/*
 * Reloads one of two saved boost counts every frame and writes it to a label, so changes to the
 * store show without any notification.
 */
#include "rewards/power_up_count_updater.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_text.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "widgets/scene_widgets.h"

namespace volley {

void PowerUpCountUpdater::OnFrame() {
    std::string_view key;
    switch (powerUpType) {
        case PowerUpType::HalfLifeBlocks: key = SavedKeys::HALF_LIFE_BLOCKS_COUNT; break;
        case PowerUpType::DestroyAllBlocks: key = SavedKeys::DESTROY_ALL_BLOCKS_COUNT; break;
        // An unknown kind leaves the label's text as it was.
        default: return;
    }
    platform::Ref<platform::UiText> shown = label ? label : Object().GetComponent<platform::UiText>();
    SetLabel(shown, std::to_string(LoadSavedInt(platform::Settings(), key, 0, saved_ranges::kCount)));
}

}  // namespace volley
