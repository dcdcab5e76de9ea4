#include "platform/render/world_renderer.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/camera_2d.h"

namespace volley::platform {

std::vector<Ref<WorldDrawable>> WorldRenderer::InDrawOrder(const World& world) {
    struct Entry {
        DrawKey key;
        Ref<WorldDrawable> drawable;
    };
    std::vector<Entry> entries;
    for (Ref<WorldDrawable>& drawable : world.FindAll<WorldDrawable>()) {
        if (drawable->Enabled()) entries.push_back({drawable->Key(), drawable});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return DrawsBefore(a.key, b.key); });
    std::vector<Ref<WorldDrawable>> ordered;
    ordered.reserve(entries.size());
    for (Entry& entry : entries) ordered.push_back(std::move(entry.drawable));
    return ordered;
}

void WorldRenderer::Render(World& world, float interpolation) {
    Ref<Camera2D> camera = Camera2D::Main();
    device_.Clear(camera ? camera->backgroundColor : kNoCameraBackground);
    if (!camera) return;
    DrawContext context{device_, camera->ViewFor(device_.OutputSize()), &poses_, interpolation, &mirrors_};
    for (const Ref<WorldDrawable>& drawable : InDrawOrder(world)) {
        if (drawable) drawable->Draw(context);
    }
}

}  // namespace volley::platform
