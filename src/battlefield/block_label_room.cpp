#include "battlefield/block_label_room.h"

#include <algorithm>
#include <cmath>

#include "platform/render/picture_painter.h"

namespace volley::block_label_room {
namespace {

using platform::TextPlace;
using platform::Vec2;

constexpr float kInner = platform::picture_names::kBlockEdge - platform::picture_names::kBlockRim;
// The slanted edge runs through the outer corners, x + y = 0; its inner line
// lies a rim's width inside it.
const float kInnerSlant = -platform::picture_names::kBlockRim * std::sqrt(2.f);

// How far a size (halves) may grow and still fit the halves given.
float ShrinkInto(Vec2 halves, Vec2 room) {
    float shrink = 1;
    if (halves.x > room.x) shrink = std::min(shrink, room.x / halves.x);
    if (halves.y > room.y) shrink = std::min(shrink, room.y / halves.y);
    return shrink;
}

}  // namespace

float SquareHalf() { return kInner - kClearance; }

platform::TextRoom Square() { return Box({0, 0}, {SquareHalf(), SquareHalf()}); }

platform::TextRoom Box(Vec2 centre, Vec2 half) {
    return [centre, half](Vec2 size) { return TextPlace{ShrinkInto(size * 0.5f, half), centre}; };
}

platform::TextRoom Triangle() {
    return [](Vec2 size) {
        // A box set into the right angle, a clearance off both legs, keeps
        // its far corner a clearance inside the slant while its width and
        // height together stay within reach.
        const float reach = kInnerSlant + 2 * kInner - (2 + std::sqrt(2.f)) * kClearance;
        const float needed = size.x + size.y;
        const float shrink = needed > reach ? reach / needed : 1.f;
        const float corner = -kInner + kClearance;
        return TextPlace{shrink, Vec2{corner, corner} + size * (0.5f * shrink)};
    };
}

}  // namespace volley::block_label_room
