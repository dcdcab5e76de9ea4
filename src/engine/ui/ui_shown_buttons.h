#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/object_ref.h"
#include "engine/ui/ui_layout.h"
#include "platform/input/pointer_script.h"
#include "platform/math_types.h"

namespace volley::platform {

class World;
class UiButton;

// A button a player can press now, and where a finger would press it.
struct ShownButton {
    std::string id;
    Vec2 centre;  // screen pixels from the bottom left
    Ref<UiButton> button;
    UiBox box;  // where it lies, in the same pixels
};

// Every button with an id that is switched on, lies wholly on the screen and
// is not covered at its centre by another element, in drawing order. A gray
// (not interactable) button is shown: the player sees it, though pressing it
// does nothing.
std::vector<ShownButton> ShownButtons(const World& world);

// [left, bottom, width, height] in window pixels from the window's
// bottom-left corner, as input scripts count them; to a tenth of a pixel.
std::array<float, 4> WindowRect(const ShownButton& shown);

// Their ids, sorted.
std::vector<std::string> ShownButtonIds(const World& world);

// Finds a script's clicks in the world's shown buttons, as a player's eye
// would; a click on an id not shown names the ids that are.
ButtonLocator ShownButtonLocator(const World& world);

}  // namespace volley::platform
