#include "engine/render/world_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera_2d.h"

namespace volley::platform {

void WorldRenderer::CollectInDrawOrder(const World& world, std::vector<DrawEntry>& entries) {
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

namespace {

// The camera's shown heights in output pixels, clamped to the output.
RectPx ShownArea(const Camera2D& camera, const WorldView& view) {
    const RectPx whole{0, 0, view.outputPx.x, view.outputPx.y};
    if (!camera.shownHeights) return whole;
    // Whole pixels, so the bands beside it meet it without a seam.
    const float top = std::clamp(std::round(view.ToPixels(Vec2{0, camera.shownHeights->top}).y), 0.f, whole.height);
    const float bottom =
        std::clamp(std::round(view.ToPixels(Vec2{0, camera.shownHeights->bottom}).y), top, whole.height);
    return {0, top, whole.width, bottom - top};
}

}  // namespace

void WorldRenderer::Render(World& world, float interpolation) {
    Ref<Camera2D> camera = Camera2D::Main(world);
    if (!camera) {
        device_.Clear(kNoCameraBackground);
        return;
    }
    DrawContext context{device_, camera->ViewFor(device_.OutputSize()), &poses_, interpolation, &mirrors_};
    CollectInDrawOrder(world, drawOrder_);
    const RectPx shown = ShownArea(*camera, context.view);
    // Under an opaque backdrop a clear would only be painted over.
    const bool covered = !drawOrder_.empty() && drawOrder_.front().drawable &&
                         drawOrder_.front().drawable->CoversOpaquely(context, shown);
    if (camera->shownHeights) {
        // A clear costs a rasteriser next to nothing; filling the bands
        // above and below would cost each of their pixels.
        device_.Clear(camera->outsideColor);
        if (!covered) device_.DrawFilledRect(shown, camera->backgroundColor);
        device_.SetClip(shown);
    } else if (!covered) {
        device_.Clear(camera->backgroundColor);
    }
    for (const DrawEntry& entry : drawOrder_) {
        if (entry.drawable) entry.drawable->Draw(context);
    }
    if (camera->shownHeights) device_.SetClip(std::nullopt);
}

}  // namespace volley::platform
