/*
 * Draws a picture at its object's pose and tells whether that picture hides a given pixel area
 * completely. Both paths resolve the picture the same way and share DrawnSizePx, so a change to
 * the drawn size must go through that helper to keep the cover test true. WorldSize leaves out
 * spread, while the drawn size includes it.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/game_object.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/render_device.h"

namespace volley::platform {
namespace {

// A missing picture or one without height counts as square, which also avoids dividing by zero.
float AspectOf(const Picture* shown) {
    return shown != nullptr && shown->Height() > 0 ? float(shown->Width()) / float(shown->Height()) : 1.f;
}

// What Draw() gives the device, in output pixels: the test for covering
// the screen measures the very size drawn.
Vec2 DrawnSizePx(const Picture& shown, const DrawPose& pose, float spread, const WorldView& view) {
    // Only the magnitude of the scale matters here; Draw handles its sign as mirroring.
    const Vec2 size = Vec2{AspectOf(&shown) * std::abs(pose.scale.x), std::abs(pose.scale.y)} * spread;
    return size * view.pixelsPerUnit;
}

}  // namespace

const Picture* SpriteRenderer::Resolved() const {
    if (picture != nullptr) return picture;
    return pictureName.empty() ? nullptr : Pictures::Find(pictureName);
}

float SpriteRenderer::PictureAspect() const { return AspectOf(Resolved()); }

Vec2 SpriteRenderer::WorldSize() const {
    const Vec3 scale = Object().WorldScale();
    return {PictureAspect() * std::abs(scale.x), std::abs(scale.y)};
}

bool SpriteRenderer::CoversOpaquely(const DrawContext& context, const RectPx& area) const {
    const Picture* shown = Resolved();
    // A translucent tint, a picture not marked opaque or a disabled renderer would let what lies
    // behind show through.
    if (shown == nullptr || !shown->Opaque() || color.a < 1 || !Enabled()) return false;
    const DrawPose pose = context.PoseOf(Object());
    // Whole turns pass, since 360 or -720 leaves a remainder of 0. Other angles, even 90, are
    // refused because the edge test below assumes an upright rectangle.
    if (std::fmod(pose.rotationDeg, 360.f) != 0) return false;
    const Vec2 size = DrawnSizePx(*shown, pose, spread, context.view);
    const Vec2 center = context.view.ToPixels(pose.position);
    // Touching edges count as covered: a picture 800 wide centred at 400 spans 0 to 800 and covers
    // an area of exactly that width.
    return center.x - size.x * 0.5f <= area.x && center.y - size.y * 0.5f <= area.y &&
           center.x + size.x * 0.5f >= area.x + area.width && center.y + size.y * 0.5f >= area.y + area.height;
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Picture* shown = Resolved();
    if (shown == nullptr || color.a <= 0) return;
    const DrawPose pose = context.PoseOf(Object());
    // A negative scale mirrors as a flip does.
    const bool mirrorX = flipX != (pose.scale.x < 0);
    // The inequality works as an exclusive or, so a flip flag and a negative scale cancel each
    // other out.
    const bool mirrorY = flipY != (pose.scale.y < 0);
    const Picture& drawn = context.mirrors != nullptr ? context.mirrors->Get(*shown, mirrorX, mirrorY) : *shown;
    const Vec2 sizePx = DrawnSizePx(*shown, pose, spread, context.view);
    // The device turns clockwise on screen; the world turns counter-clockwise.
    context.device.DrawPicture(drawn, context.view.ToPixels(pose.position), sizePx, -pose.rotationDeg, color);
}

}  // namespace volley::platform
