/*
 * Sizes world text, fits it to its optional room and draws it. Draw asks Stand for the size and
 * shift, which calls Fit only when its inputs changed, and then SizeToRender for the size of the
 * image. Those two sizes can differ for a while, and the ratio passed to DrawText makes up the
 * difference.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/game_api.h"
#include "engine/game_object.h"

namespace volley::platform {
namespace {

// Turns counter-clockwise with y upwards: (1, 0) by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * kDegToRad;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// The text slot, the kept fit and the size history are left out, so a copy starts them afresh.
TextMesh::TextMesh(const TextMesh& other)
    : Behaviour<TextMesh, WorldDrawable>(other),
      text(other.text),
      color(other.color),
      fontSize(other.fontSize),
      alignment(other.alignment),
      room(other.room) {}

int TextMesh::PixelSize(const WorldView& view) const {
    const float scale = std::abs(Object().WorldScale().y);
    return int(std::lround(view.ToPixels(fontSize * scale)));
}

TextStand TextMesh::Stand(const WorldView& view, TextCache& fonts) {
    const int wanted = PixelSize(view);
    const Vec3 scale = Object().WorldScale();
    // Fit divides by both scales, so a zero scale must leave here, as does text without a room.
    if (!room || wanted < 1 || scale.x == 0 || scale.y == 0) return {wanted, {}};
    const TextFrame frame{view.pixelsPerUnit, {std::abs(scale.x), std::abs(scale.y)}, Object().WorldRotation()};
    if (text != fittedText_ || wanted != fittedWanted_ || !(frame == fittedFrame_)) {
        fittedText_ = text;
        fittedWanted_ = wanted;
        fittedFrame_ = frame;
        fitted_ = Fit(wanted, fonts, frame);
    }
    // The signed scale is used, so a mirrored object moves the shift to its other side; the turn
    // then brings it into world directions.
    const Vec2 shift{fitted_.shift.x * scale.x, fitted_.shift.y * scale.y};
    return {fitted_.pixelSize, Rotate(shift, frame.turnDeg)};
}

// The shift comes back in object units.
TextStand TextMesh::Fit(int wanted, TextCache& fonts, const TextFrame& frame) const {
    const float radians = frame.turnDeg * kDegToRad;
    const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    auto placeAt = [&](int pixelSize) {
        // The upright text's bounding box as its turned object sees it.
        const Vec2 px = fonts.Measure(text, pixelSize);
        // Absolute sine and cosine give the box around the turned text: 100 × 20 pixels at 90
        // degrees becomes 20 × 100.
        const Vec2 turned{px.x * c + px.y * s, px.x * s + px.y * c};
        return room({turned.x / (frame.pixelsPerUnit * frame.scale.x), turned.y / (frame.pixelsPerUnit * frame.scale.y)});
    };
    TextPlace place = placeAt(wanted);
    if (place.shrink >= 1) return {wanted, place.shift};
    // Glyph widths do not scale quite in proportion to the size: step down
    // from the estimate until the room takes the text as it is.
    int size = std::max(1, int(std::floor(float(wanted) * place.shrink)));
    // Wanted 40 with shrink 0.5 starts at 20, then tries 19, 18 and so on. It stops at 1 even if
    // the room still asks for less.
    for (place = placeAt(size); place.shrink < 1 && size > 1; place = placeAt(size)) --size;
    return {size, place.shift};
}

int TextMesh::SizeToRender(int wanted, double now) {
    // Each change of the wanted size restarts the clock, so a swinging size does not settle.
    if (wanted != heldSize_) {
        heldSize_ = wanted;
        heldSince_ = now;
    }
    // The first draw takes its size at once. Later, going from 20 to 24 keeps the image at 20,
    // drawn 1.2 times as large, until 24 has held for 0.3 s.
    if (renderedSize_ == 0 || (wanted != renderedSize_ && now - heldSince_ >= kSettleSeconds)) renderedSize_ = wanted;
    return renderedSize_;
}

void TextMesh::Draw(DrawContext& context) {
    if (text.empty() || color.a <= 0) return;
    const TextStand stand = Stand(context.view, context.device.Text());
    // Leaving below 1 pixel also keeps the rendered size at 1 or more, and the scale divides by
    // it.
    if (stand.pixelSize < 1) return;
    const int rendered = SizeToRender(stand.pixelSize, Time::RealTime());
    const DrawPose pose = context.PoseOf(Object());
    // Stand has already turned the shift by the object's world rotation, so only the drawn pose's
    // difference from it is added.
    const Vec2 at = pose.position + Rotate(stand.shift, pose.rotationDeg - Object().WorldRotation());
    context.device.DrawText(slot_, text, rendered, context.view.ToPixels(at), color, alignment,
                            float(stand.pixelSize) / float(rendered));
}

}  // namespace volley::platform
