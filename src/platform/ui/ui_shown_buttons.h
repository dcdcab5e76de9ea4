#pragma once

#include <string>
#include <vector>

#include "platform/engine/object_ref.h"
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
};

// Every button with an id that is switched on and not covered at its centre
// by another element, in drawing order. A gray (not interactable) button is
// shown: the player sees it, though pressing it does nothing.
std::vector<ShownButton> ShownButtons(const World& world);

// Their ids, sorted.
std::vector<std::string> ShownButtonIds(const World& world);

// Finds a script's clicks in the world's shown buttons, as a player's eye
// would; a click on an id not shown names the ids that are.
ButtonLocator ShownButtonLocator(const World& world);

}  // namespace volley::platform
