#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pointer_state.h"
#include "platform/math_types.h"

namespace volley::platform {
class World;
}  // namespace volley::platform

namespace volley::shell {

// A block as the screen shows it.
struct SeenBlock {
    platform::Vec2 centre;  // screen pixels from the bottom left
    float radius = 0;       // pixels: half its drawn size
    double hp = 0;          // the number on it
};

// A button a finger can press now, with what is written on it.
struct SeenButton {
    std::string id;
    platform::Vec2 centre;  // screen pixels from the bottom left
    std::string label;      // its texts, first to last, joined by spaces
    bool looksBuyable = false;  // lit in the buying orange
    std::vector<std::string> rowTexts;  // the texts beside it on its row, first to last
};

// What a player sees of the running scene: the blocks with their numbers,
// where the shooter stands, the band where a finger never steers, the money
// label, the buttons that can be pressed and the panels that are open. It is
// read off the screen's objects as an eye would read it, and changes nothing.
struct PlayerView {
    std::string scene;
    platform::ScreenSize screen;
    std::vector<SeenBlock> blocks;
    std::optional<platform::Vec2> shooter;  // the muzzle
    float noSteerHeight = 0;                // a finger at or below this height never steers
    std::string moneyLabel;                 // the full money label
    std::string levelCaption;               // the player level as the bar shows it
    int ballsInFlight = 0;                  // balls out on the field
    std::vector<SeenButton> buttons;        // in drawing order
    std::vector<std::string> panels;        // open panels, sorted
    std::vector<std::string> panelTexts;    // every text on the open panels

    const SeenButton* Button(std::string_view id) const;
    bool PanelOpen(std::string_view name) const;
    // Whether an open panel shows a text that contains `words`.
    bool PanelSays(std::string_view words) const;
};

// Looks at the screen now: the field and the interface over it.
PlayerView LookAtScreen(const platform::World& world);

}  // namespace volley::shell
