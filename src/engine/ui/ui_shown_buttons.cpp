/*
 * Lists the buttons a press could reach now, in two passes. A walk over the active canvases
 * gathers enabled buttons with an id that lie wholly on screen; a hit test at each centre then
 * drops those where the press would reach something else. The id list and the locator both build
 * on that result.
 */
#include "engine/ui/ui_shown_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/detail/ui_input_dispatcher.h"
#include "engine/ui/detail/ui_tree.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_interface.h"
#include "engine/world.h"
#include "platform/quoted_text.h"

namespace volley::platform {
namespace {

// Layout arithmetic in floats may put an edge a hair past the screen's.
constexpr float kEdgeSlackPx = 0.5f;

// A box reaching 0.4 pixels past an edge still counts as on screen, one reaching 0.6 past does
// not.
bool WhollyOnScreen(const UiBox& box) {
    const ScreenSize& screen = Pointer::Screen();
    return box.min.x >= -kEdgeSlackPx && box.min.y >= -kEdgeSlackPx &&
           box.max.x <= float(screen.width) + kEdgeSlackPx && box.max.y <= float(screen.height) + kEdgeSlackPx;
}

}  // namespace

std::vector<ShownButton> ShownButtons(const World& world) {
    std::vector<ShownButton> candidates;
    for (const Ref<UiCanvas>& canvas : ActiveCanvases(world)) {
        WalkInterface(*canvas, UiPass::Press, [&](GameObject& object, const UiLayout& layout) {
            Ref<UiButton> button = object.GetComponent<UiButton>();
            if (!button || !button->Enabled() || button->id.empty()) return;
            const UiBox box = canvas->ToScreen(layout.CanvasBox());
            if (!WhollyOnScreen(box)) return;
            candidates.push_back({button->id, canvas->CanvasToScreen(layout.CanvasBox().Centre()), button, box});
        });
    }
    // Covered: the press at its centre would reach something else.
    std::erase_if(candidates, [&world](const ShownButton& shown) {
        // Controls are compared rather than elements, because the hit test names an element and
        // ControlAt resolves it to the control that would take the press.
        Ref<UiControl> under = ControlAt(HitTestInterface(world, shown.centre).element);
        return !(under == shown.button);
    });
    return candidates;
}

std::array<float, 4> WindowRect(const ShownButton& shown) {
    // Only the corner passes through ToWindow; width and height keep their measured values apart
    // from the rounding.
    const Vec2 corner = Pointer::ToWindow(shown.box.min);
    auto tenth = [](float px) { return std::round(px * 10.f) / 10.f; };
    return {tenth(corner.x), tenth(corner.y), tenth(shown.box.Width()), tenth(shown.box.Height())};
}

std::vector<std::string> ShownButtonIds(const World& world) {
    std::vector<std::string> ids;
    for (const ShownButton& shown : ShownButtons(world)) ids.push_back(shown.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

ButtonLocator ShownButtonLocator(const World& world) {
    // The world is captured by reference and must outlive the locator. The buttons are gathered
    // anew on each call, so a click is matched against what is shown at that moment.
    return [&world](const std::string& id) {
        for (const ShownButton& shown : ShownButtons(world)) {
            // If two shown buttons share an id, the first in drawing order wins.
            if (shown.id == id) return Pointer::ToWindow(shown.centre);
        }
        std::string ids;
        for (const std::string& shownId : ShownButtonIds(world)) ids += " " + shownId;
        throw ButtonNotShownError("no button " + Quoted(id) + " is shown; shown:" + (ids.empty() ? " none" : ids));
    };
}

}  // namespace volley::platform
