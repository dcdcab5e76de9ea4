/*
 * Picks a world's main camera and converts between world units and screen pixels. Enabling a
 * camera appends its handle to a list kept by the world and disabling erases it, so the list order
 * decides which camera Main prefers. Both conversions take their scale from ViewFor, which keeps
 * them inverse to each other.
 */
#include "engine/render/camera_2d.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace volley::platform {
namespace {

// Switched-on cameras of a world in the order they came on. Their handles go
// empty with their camera, so a camera lost without switching off is
// skipped, not followed.
std::vector<SlotId>& EnabledCameras(World& world) { return world.KeptList<Camera2D>(); }

}  // namespace

Ref<Camera2D> Camera2D::Main() {
    return Engine::HasCurrent() ? Main(Engine::Current().GetWorld()) : Ref<Camera2D>{};
}

Ref<Camera2D> Camera2D::Main(World& world) {
    auto& cameras = EnabledCameras(world);
    // Dead handles go first, so the loop and the fallback to the front only meet live cameras.
    std::erase_if(cameras, [](SlotId camera) { return !Ref<Camera2D>(camera); });
    for (SlotId id : cameras) {
        Ref<Camera2D> camera(id);
        if (camera->Object().CompareTag("MainCamera")) return camera;
    }
    return cameras.empty() ? Ref<Camera2D>{} : Ref<Camera2D>(cameras.front());
}

void Camera2D::OnEnable() { EnabledCameras(Object().GetWorld()).push_back(Id()); }

void Camera2D::OnDisable() { std::erase(EnabledCameras(Object().GetWorld()), Id()); }

float Camera2D::Aspect() const { return Aspect(Pointer::Screen()); }

float Camera2D::Aspect(ScreenSize screen) {
    // A screen without height counts as square, which avoids dividing by zero.
    return screen.height > 0 ? float(screen.width) / float(screen.height) : 1.f;
}

Vec2 Camera2D::Center() const { return Object().WorldPosition().xy(); }

WorldView Camera2D::ViewFor(Vec2 outputPx) const {
    // The floor keeps the division below finite for a zero or negative size. With size 5, an
    // output 1000 pixels high gets 1000 / 10 = 100 pixels per unit.
    const float size = std::max(orthographicSize, 1e-4f);
    return {Center(), outputPx.y / (2 * size), outputPx};
}

Vec2 Camera2D::ScreenToWorld(Vec2 pixelsFromBottomLeft, ScreenSize screen) const {
    const Vec2 size{float(screen.width), float(screen.height)};
    const WorldView view = ViewFor(size);
    // Both sides have y upwards, so nothing is flipped here, unlike in WorldView::ToPixels. At 100
    // pixels per unit on an 800 × 1000 screen, pixel (500, 700) is (100, 200) from the middle, so
    // (1, 2) units from the camera.
    const Vec2 fromMiddle{pixelsFromBottomLeft.x - size.x * 0.5f, pixelsFromBottomLeft.y - size.y * 0.5f};
    return view.center + fromMiddle / view.pixelsPerUnit;
}

Vec2 Camera2D::WorldToScreen(Vec2 world, ScreenSize screen) const {
    const Vec2 size{float(screen.width), float(screen.height)};
    const WorldView view = ViewFor(size);
    const Vec2 fromCenter = (world - view.center) * view.pixelsPerUnit;
    return {size.x * 0.5f + fromCenter.x, size.y * 0.5f + fromCenter.y};
}

}  // namespace volley::platform
