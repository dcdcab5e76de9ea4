/*
 * Draws one frame of the world through the main camera. `Render` clears the output, builds the
 * camera's view, then gathers live drawables into a list sorted by key and draws them one after
 * another. `InDrawOrder` runs the same gathering on a list of its own, so it reports the order
 * that `Render` would use.
 */
#include "platform/render/world_renderer.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/camera_2d.h"

namespace volley::platform {

void WorldRenderer::CollectInDrawOrder(const World& world, std::vector<DrawEntry>& entries) {
    // Clearing keeps the capacity, so a list passed in again need not allocate anew.
    entries.clear();
    for (SlotId id : world.Listed<WorldDrawable>()) {
        Ref<WorldDrawable> drawable(id);
        if (!drawable || !drawable->Enabled()) continue;
        const GameObject& object = drawable->Object();
        if (object.PendingDestroy() || !object.ActiveInHierarchy()) continue;
        entries.push_back({drawable->Key(), drawable});
    }
    // Keys differ in their serials, so the order is whole whatever the listing order.
    std::sort(entries.begin(), entries.end(),
              [](const DrawEntry& a, const DrawEntry& b) { return DrawsBefore(a.key, b.key); });
}

std::vector<Ref<WorldDrawable>> WorldRenderer::InDrawOrder(const World& world) {
    std::vector<DrawEntry> entries;
    CollectInDrawOrder(world, entries);
    std::vector<Ref<WorldDrawable>> ordered;
    ordered.reserve(entries.size());
    for (DrawEntry& entry : entries) ordered.push_back(entry.drawable);
    return ordered;
}

void WorldRenderer::Render(World& world, float interpolation) {
    Ref<Camera2D> camera = Camera2D::Main();
    device_.Clear(camera ? camera->backgroundColor : kNoCameraBackground);
    // Without a camera there is no view to draw through: the frame stays plain background.
    if (!camera) return;
    DrawContext context{device_, camera->ViewFor(device_.OutputSize()), &poses_, interpolation, &mirrors_};
    CollectInDrawOrder(world, drawOrder_);
    for (const DrawEntry& entry : drawOrder_) {
        // Tested again because a reference can become empty after the list was gathered.
        if (entry.drawable) entry.drawable->Draw(context);
    }
}

}  // namespace volley::platform
