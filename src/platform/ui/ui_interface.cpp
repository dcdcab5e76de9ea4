/*
 * Gathers a world's enabled canvases in ascending sortOrder and walks that list both ways:
 * forwards to draw, backwards to hit test, so the canvas drawn last answers a press first.
 */
#include "platform/ui/ui_interface.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/world.h"

namespace volley::platform {

std::vector<Ref<UiCanvas>> ActiveCanvases(const World& world) {
    std::vector<Ref<UiCanvas>> canvases = world.FindAll<UiCanvas>();
    std::erase_if(canvases, [](const Ref<UiCanvas>& canvas) { return !canvas->Enabled(); });
    // Stable, so canvases with equal sortOrder keep the order FindAll gave them, and drawing and
    // hit testing agree on which is on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Ref<UiCanvas>& a, const Ref<UiCanvas>& b) {
        return a->sortOrder < b->sortOrder;
    });
    return canvases;
}

void DrawInterface(const World& world, RenderDevice& device, const PictureLibrary* pictures) {
    for (const Ref<UiCanvas>& canvas : ActiveCanvases(world)) canvas->Draw(device, pictures);
}

UiHit HitTestInterface(const World& world, Vec2 screenPx) {
    std::vector<Ref<UiCanvas>> canvases = ActiveCanvases(world);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (UiHit hit = (*canvas)->HitTest(screenPx)) return hit;
    }
    return {};
}

// With no current engine there is no world to test, so the answer is false.
bool IsOverInterface(Vec2 screenPx) {
    return Engine::HasCurrent() && static_cast<bool>(HitTestInterface(Engine::Current().GetWorld(), screenPx));
}

bool IsPointerOverInterface() { return IsOverInterface(Pointer::State().position); }

}  // namespace volley::platform
