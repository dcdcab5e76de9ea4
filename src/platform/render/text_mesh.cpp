/*
 * Draws a text at its present size on screen by scaling an image whose own pixel size changes only
 * once the wanted one has held still.
 */
#include "platform/render/text_mesh.h"

#include <cmath>

#include "platform/engine/game_api.h"
#include "platform/engine/game_object.h"

namespace volley::platform {

TextMesh::TextMesh(const TextMesh& other)
    : Behaviour<TextMesh, WorldDrawable>(other),
      text(other.text),
      color(other.color),
      fontSize(other.fontSize),
      alignment(other.alignment) {}

int TextMesh::PixelSize(const WorldView& view) const {
    const float scale = std::abs(Object().WorldScale().y);
    return int(std::lround(view.ToPixels(fontSize * scale)));
}

int TextMesh::SizeToRender(int wanted, double now) {
    if (wanted != heldSize_) {
        heldSize_ = wanted;
        heldSince_ = now;
    }
    // The first draw takes the wanted size at once, so Draw never divides by zero. With 40
    // rendered, a swing through 41 to 42 restarts the wait at each step, and Draw scales by 42 /
    // 40 = 1.05 meanwhile.
    if (renderedSize_ == 0 || (wanted != renderedSize_ && now - heldSince_ >= kSettleSeconds)) renderedSize_ = wanted;
    return renderedSize_;
}

void TextMesh::Draw(DrawContext& context) {
    if (text.empty() || color.a <= 0) return;
    const int pixelSize = PixelSize(context.view);
    if (pixelSize < 1) return;
    const int rendered = SizeToRender(pixelSize, Time::RealTime());
    const DrawPose pose = context.PoseOf(Object());
    context.device.DrawText(slot_, text, rendered, context.view.ToPixels(pose.position), color, alignment,
                            float(pixelSize) / float(rendered));
}

}  // namespace volley::platform
