// The controls' symbols (pause, play, menu, close, sound, settings), drawn as
// a few strokes and polygons each.
#include <array>
#include <utility>
#include <cmath>
#include <vector>

#include "platform/render/detail/pixel_canvas.h"
#include "platform/render/detail/shape_field.h"
#include "platform/render/picture_painter.h"

namespace volley::platform {
namespace {

namespace names = picture_names;

// The shapes below use coordinates fixed for a 96 by 96 canvas with its middle at (48, 48), so
// changing this number alone would not scale them.
constexpr int kIconSize = 96;
constexpr float kStroke = 7.f;  // half width of line strokes

PaintedImage Icon(const DistanceField& shape) {
    PixelCanvas canvas(kIconSize, kIconSize);
    canvas.Fill(shape, Color::White());
    return {canvas.ToSurface()};
}

float Pause(Vec2 p) {
    return shape::Union(shape::RoundedBox(p, {34, 48}, {10, 30}, 5),
                        shape::RoundedBox(p, {62, 48}, {10, 30}, 5));
}

float Play(Vec2 p) {
    static constexpr std::array<Vec2, 3> kCorners{Vec2{30, 16}, Vec2{30, 80}, Vec2{82, 48}};
    return shape::RoundedConvexPolygon(p, kCorners, 7);
}

float Menu(Vec2 p) {
    // The half width is 7 * 0.85 = 5.95, so each bar is about 12 high; with bars 24 apart, the
    // gaps are about 12 too.
    float d = shape::Segment(p, {22, 26}, {74, 26}, kStroke * 0.85f);
    d = shape::Union(d, shape::Segment(p, {22, 48}, {74, 48}, kStroke * 0.85f));
    return shape::Union(d, shape::Segment(p, {22, 70}, {74, 70}, kStroke * 0.85f));
}

float Upgrade(Vec2 p) {
    static constexpr std::array<Vec2, 3> kHead{Vec2{48, 10}, Vec2{14, 48}, Vec2{82, 48}};
    float head = shape::RoundedConvexPolygon(p, kHead, 6);
    float shaft = shape::RoundedBox(p, {48, 64}, {12, 24}, 5);
    return shape::SmoothUnion(head, shaft, 3);
}

float Close(Vec2 p) {
    return shape::Union(shape::Segment(p, {26, 26}, {70, 70}, kStroke),
                        shape::Segment(p, {70, 26}, {26, 70}, kStroke));
}

float Speaker(Vec2 p) {
    static constexpr std::array<Vec2, 6> kCone{Vec2{16, 37}, Vec2{32, 37}, Vec2{52, 19},
                                               Vec2{52, 77}, Vec2{32, 59}, Vec2{16, 59}};
    // The outline is concave where the cone widens, at (32, 37) and (32, 59). Taking 3 from the
    // distance moves the edge 3 outwards and rounds the outer corners.
    return shape::Polygon(p, kCone) - 3.f;
}

float SoundOn(Vec2 p) {
    const Vec2 center{50, 48}, right{1, 0};
    float d = Speaker(p);
    d = shape::Union(d, shape::Arc(p, center, 16, 4.5f, right, 0.85f));
    return shape::Union(d, shape::Arc(p, center, 30, 4.5f, right, 0.85f));
}

float SoundOff(Vec2 p) {
    float d = Speaker(p);
    // Both strokes cross at (74, 48), level with the middle of the speaker.
    d = shape::Union(d, shape::Segment(p, {64, 38}, {84, 58}, 4.5f));
    return shape::Union(d, shape::Segment(p, {84, 38}, {64, 58}, 4.5f));
}

// Eight square teeth round a wheel with a hole.
std::vector<Vec2> GearPoints(Vec2 center, float outer, float inner) {
    std::vector<Vec2> points;
    constexpr int kTeeth = 8;
    constexpr float kStep = 2 * 3.14159265f / kTeeth;
    for (int i = 0; i < kTeeth; ++i) {
        const float mid = static_cast<float>(i) * kStep;
        // Offsets are fractions of the 45 degree step: a tooth's foot spans 22.5 degrees either
        // side of its middle and its top 13.5, so neighbouring feet meet in a valley.
        for (auto [offset, radius] : {std::pair{-0.5f, inner}, {-0.3f, outer}, {0.3f, outer}, {0.5f, inner}}) {
            const float angle = mid + offset * kStep;
            points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return points;
}

float Gear(Vec2 p) {
    const Vec2 center{48, 48};
    // The outline is built on the first call and kept, since this function is evaluated for one
    // point at a time.
    static const std::vector<Vec2> kOutline = GearPoints(center, 42, 31);
    // The growth by 1.5 is applied before the hole is cut, so the teeth get rounder while the hole
    // keeps its radius of 13.
    return shape::Subtract(shape::Polygon(p, kOutline) - 1.5f, shape::Circle(p, center, 13));
}

}  // namespace

std::vector<PictureRecipe> IconRecipes() {
    // Nothing is painted here; each entry pairs a name with a function that paints the icon when
    // called.
    return {
        {names::kIconPause, [] { return Icon(Pause); }},
        {names::kIconPlay, [] { return Icon(Play); }},
        {names::kIconMenu, [] { return Icon(Menu); }},
        {names::kIconUpgrade, [] { return Icon(Upgrade); }},
        {names::kIconClose, [] { return Icon(Close); }},
        {names::kIconSoundOn, [] { return Icon(SoundOn); }},
        {names::kIconSoundOff, [] { return Icon(SoundOff); }},
        {names::kIconGear, [] { return Icon(Gear); }},
    };
}

}  // namespace volley::platform
