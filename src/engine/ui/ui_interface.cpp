/*
 * Gathers a world's live canvases in ascending sortOrder and runs whole-interface work over them.
 * Drawing follows that list from its start, so a higher order paints over a lower one. Press
 * questions go to the shared UiHitLayout instead, and the pointer variants put them to the current
 * engine's world.
 */
#include "engine/ui/ui_interface.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/detail/ui_hit_layout.h"
#include "engine/world.h"

namespace volley::platform {

void CollectActiveCanvases(const World& world, std::vector<Ref<UiCanvas>>& canvases) {
    canvases.clear();
    for (SlotId id : world.Listed<UiCanvas>()) {
        Ref<UiCanvas> canvas(id);
        if (!canvas || !canvas->Enabled() || canvas->Object().PendingDestroy()) continue;
        if (!canvas->Object().ActiveInHierarchy()) continue;
        // By order, equal orders as made; a handful of canvases, sorted in place.
        auto at = canvases.end();
        while (at != canvases.begin() && (*(at - 1))->sortOrder > canvas->sortOrder) --at;
        // Stepping back only past strictly greater orders keeps ties in listing order: with 0, 5
        // present, a new 0 lands at index 1 and a new 5 at the end.
        canvases.insert(at, canvas);
    }
}

std::vector<Ref<UiCanvas>> ActiveCanvases(const World& world) {
    std::vector<Ref<UiCanvas>> canvases;
    CollectActiveCanvases(world, canvases);
    return canvases;
}

void DrawInterface(const World& world, RenderDevice& device, const PictureLibrary* pictures) {
    thread_local std::vector<Ref<UiCanvas>> canvases;  // kept between frames: no allocation per frame
    CollectActiveCanvases(world, canvases);
    for (const Ref<UiCanvas>& canvas : canvases) canvas->Draw(device, pictures);
}

UiHit HitTestInterface(const World& world, Vec2 screenPx) { return UiHitLayout::Shared().HitTest(world, screenPx); }

bool IsOverInterface(Vec2 screenPx) {
    // Without a current engine the answer is false, and the short circuit keeps Current() from
    // being asked for one.
    return Engine::HasCurrent() && static_cast<bool>(HitTestInterface(Engine::Current().GetWorld(), screenPx));
}

bool IsPointerOverInterface() { return IsOverInterface(Pointer::State().position); }

}  // namespace volley::platform
