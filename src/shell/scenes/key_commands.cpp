#include "shell/scenes/key_commands.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_shown_buttons.h"
#include "engine/world.h"
#include "platform/input/key_presses.h"

namespace volley::shell {
namespace {

using platform::Key;

// A panel's way out and its main button. A panel under another has its
// buttons covered, so the first shown button of this list belongs to the
// topmost panel.
struct PanelButtons {
    std::string_view close;
    bool main = false;  // the panel's main button, which Enter presses
};

constexpr std::array kPanelButtons{
    PanelButtons{"advert.close"},
    PanelButtons{"reset.cancel"},
    PanelButtons{"reset.ok"},
    PanelButtons{"gameover.playon", true},
    PanelButtons{"levelup.close", true},
    PanelButtons{"offline.close", true},
    PanelButtons{"tutorial.close", true},
    PanelButtons{"settings.close"},
    PanelButtons{"boosts.close"},
    PanelButtons{"quests.close"},
    PanelButtons{"balls.close"},
    PanelButtons{"upgrades.close"},
    PanelButtons{"pause.resume", true},
};

constexpr std::string_view kPause = "hud.pause";
constexpr std::string_view kResume = "pause.resume";

// Clicks the shown button with this id; false when none is shown.
bool Press(const std::vector<platform::ShownButton>& shown, std::string_view id) {
    for (const platform::ShownButton& button : shown) {
        if (button.id != id || !button.button) continue;
        if (!button.button->interactable) return false;
        button.button->Click();
        return true;
    }
    return false;
}

bool CloseTopPanel(const std::vector<platform::ShownButton>& shown, bool mainOnly) {
    for (const PanelButtons& panel : kPanelButtons) {
        if (mainOnly && !panel.main) continue;
        if (Press(shown, panel.close)) return true;
    }
    return false;
}

}  // namespace

void KeyCommands::OnFrame() {
    const std::vector<Key>& keys = platform::Keys::PressedThisFrame();
    if (keys.empty()) return;
    const platform::World& world = Object().GetWorld();
    for (Key key : keys) {
        // Each key sees the screen its predecessor left.
        const std::vector<platform::ShownButton> shown = platform::ShownButtons(world);
        switch (key) {
            case Key::Escape:
            case Key::Back:
                if (!CloseTopPanel(shown, false)) Press(shown, kPause);
                break;
            case Key::P:
            case Key::Space:
                // The pause screen is a panel, but these keys still play on from it.
                if (!Press(shown, kResume) && platform::OpenPanels(world).empty()) Press(shown, kPause);
                break;
            case Key::Enter: CloseTopPanel(shown, true); break;
        }
    }
}

}  // namespace volley::shell
