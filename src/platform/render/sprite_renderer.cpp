#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/render_device.h"

namespace volley::platform {
namespace {

// A fill just short of whole makes the device draw the picture as geometry,
// which follows a negative size and so mirrors it; a whole fill is drawn by
// a copy that refuses negative sizes. The missing sliver is far below a pixel.
constexpr PictureFill kMirroredFill{FillOrigin::Left, 0.99999f};

}  // namespace

const Picture* SpriteRenderer::Resolved() const {
    if (picture != nullptr) return picture;
    return pictureName.empty() ? nullptr : Pictures::Find(pictureName);
}

float SpriteRenderer::PictureAspect() const {
    const Picture* shown = Resolved();
    return shown != nullptr && shown->Height() > 0 ? float(shown->Width()) / float(shown->Height()) : 1.f;
}

Vec2 SpriteRenderer::WorldSize() const {
    const Vec3 scale = Object().WorldScale();
    return {PictureAspect() * std::abs(scale.x), std::abs(scale.y)};
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Picture* shown = Resolved();
    if (shown == nullptr || color.a <= 0) return;
    const DrawPose pose = context.PoseOf(Object());
    Vec2 size{PictureAspect() * pose.scale.x, pose.scale.y};
    if (flipX) size.x = -size.x;
    if (flipY) size.y = -size.y;
    Vec2 sizePx = size * context.view.pixelsPerUnit;
    float rotation = -pose.rotationDeg;  // the device turns clockwise on screen
    // Both axes mirrored is a half turn.
    if (sizePx.x < 0 && sizePx.y < 0) {
        sizePx = sizePx * -1.f;
        rotation += 180;
    }
    const bool mirrored = sizePx.x < 0 || sizePx.y < 0;
    context.device.DrawPicture(*shown, context.view.ToPixels(pose.position), sizePx, rotation, color,
                               mirrored ? kMirroredFill : PictureFill{});
}

}  // namespace volley::platform
