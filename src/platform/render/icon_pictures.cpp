// Small interface symbols, drawn as a few strokes and polygons each.
#include <array>
#include <utility>
#include <cmath>
#include <vector>

#include "platform/render/picture_painter.h"
#include "platform/render/pixel_canvas.h"
#include "platform/render/shape_field.h"

namespace volley::platform {
namespace {

namespace names = picture_names;

// The shapes below carry literal coordinates laid out for a 96 square with its middle at 48, so a
// new size here needs new coordinates in each of them.
constexpr int kIconSize = 96;
constexpr float kStroke = 7.f;  // half width of line strokes

PaintedImage Icon(const DistanceField& shape) {
    PixelCanvas canvas(kIconSize, kIconSize);
    canvas.Fill(shape, Color::White());
    return {canvas.ToSurface()};
}

// Ten corners 36 degrees apart, outer radius on even i and inner on odd, which gives five tips.
// The first angle is -90 degrees: for center (48, 52) and outer 41 the first corner is (48, 11).
std::vector<Vec2> StarPoints(Vec2 center, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float angle = -3.14159265f * 0.5f + static_cast<float>(i) * 3.14159265f / 5.f;
        float radius = i % 2 == 0 ? outer : inner;
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

// The bars are centred 14 to either side of x = 48.
float Pause(Vec2 p) {
    return shape::Union(shape::RoundedBox(p, {34, 48}, {10, 30}, 5),
                        shape::RoundedBox(p, {62, 48}, {10, 30}, 5));
}

float Play(Vec2 p) {
    // The corners' x values average 142 / 3, about 47, so the triangle's weight sits near the
    // middle of the icon although its extent, 30 to 82, does not.
    static constexpr std::array<Vec2, 3> kCorners{Vec2{30, 16}, Vec2{30, 80}, Vec2{82, 48}};
    return shape::RoundedConvexPolygon(p, kCorners, 7);
}

float Menu(Vec2 p) {
    // A half width of 7 * 0.85 = 5.95 makes bars 11.9 thick; set 22 apart, they leave gaps of
    // about 10.
    float d = shape::Segment(p, {22, 26}, {74, 26}, kStroke * 0.85f);
    d = shape::Union(d, shape::Segment(p, {22, 48}, {74, 48}, kStroke * 0.85f));
    return shape::Union(d, shape::Segment(p, {22, 70}, {74, 70}, kStroke * 0.85f));
}

float Upgrade(Vec2 p) {
    static constexpr std::array<Vec2, 3> kHead{Vec2{48, 10}, Vec2{14, 48}, Vec2{82, 48}};
    float head = shape::RoundedConvexPolygon(p, kHead, 6);
    float shaft = shape::RoundedBox(p, {48, 64}, {12, 24}, 5);
    // The smooth union rounds the inner corners where the shaft meets the head; a plain one would
    // leave them sharp.
    return shape::SmoothUnion(head, shaft, 3);
}

float Close(Vec2 p) {
    return shape::Union(shape::Segment(p, {26, 26}, {70, 70}, kStroke),
                        shape::Segment(p, {70, 26}, {26, 70}, kStroke));
}

float Boost(Vec2 p) {
    // The bolt is drawn slightly thin and then grown, which rounds its tips.
    static constexpr std::array<Vec2, 7> kBolt{Vec2{58, 6},  Vec2{22, 54}, Vec2{45, 54}, Vec2{36, 90},
                                               Vec2{76, 40}, Vec2{53, 40}, Vec2{68, 6}};
    // The outline is concave at (45, 54) and (53, 40), so it needs the general polygon and not the
    // convex one. Growing it by 2.5 moves the lowest tip from 90 to 92.5, still inside the 96
    // square.
    return shape::Polygon(p, kBolt) - 2.5f;
}

float Star(Vec2 p) {
    // Built on the first call and kept, since the field is evaluated for many points. The center
    // is 4 below the middle because a star reaches further up than down: its tips span 52 - 41 =
    // 11 to about 85, which is centred on 48.
    static const std::vector<Vec2> kPoints = StarPoints({48, 52}, 41, 19);
    return shape::Polygon(p, kPoints) - 3.f;
}

// The part both sound icons share. Grown by 3, the cone ends at x = 55, and what each icon adds
// has to fit to the right of that.
float Speaker(Vec2 p) {
    static constexpr std::array<Vec2, 6> kCone{Vec2{16, 37}, Vec2{32, 37}, Vec2{52, 19},
                                               Vec2{52, 77}, Vec2{32, 59}, Vec2{16, 59}};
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
    // The cross is centred on (74, 48). Its strokes start at 64 - 4.5 = 59.5, clear of the cone's
    // edge at 55.
    d = shape::Union(d, shape::Segment(p, {64, 38}, {84, 58}, 4.5f));
    return shape::Union(d, shape::Segment(p, {84, 38}, {64, 58}, 4.5f));
}

float Coin(Vec2 p) {
    const Vec2 center{48, 48};
    float disc = shape::Circle(p, center, 42);
    float groove = shape::Ring(p, center, 32, 2.5f);
    static const std::vector<Vec2> kMark = StarPoints({48, 50}, 18, 8);
    // The groove and the star are cut out of the disc, so they come out transparent and show
    // whatever lies behind the coin.
    return shape::Subtract(shape::Subtract(disc, groove), shape::Polygon(p, kMark) - 1.5f);
}

// Eight square teeth round a wheel with a hole.
std::vector<Vec2> GearPoints(Vec2 center, float outer, float inner) {
    std::vector<Vec2> points;
    constexpr int kTeeth = 8;
    constexpr float kStep = 2 * 3.14159265f / kTeeth;
    for (int i = 0; i < kTeeth; ++i) {
        const float mid = static_cast<float>(i) * kStep;
        // Offsets are in tooth steps of 45 degrees. Tooth 0 rises from the inner radius at -22.5
        // degrees to the outer at -13.5, stays there until 13.5 and is back at the inner radius at
        // 22.5.
        for (auto [offset, radius] : {std::pair{-0.5f, inner}, {-0.3f, outer}, {0.3f, outer}, {0.5f, inner}}) {
            const float angle = mid + offset * kStep;
            points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return points;
}

float Gear(Vec2 p) {
    const Vec2 center{48, 48};
    static const std::vector<Vec2> kOutline = GearPoints(center, 42, 31);
    // The outline is grown before the hole is cut, so the hole keeps its radius of 13 while the
    // teeth reach 42 + 1.5 = 43.5.
    return shape::Subtract(shape::Polygon(p, kOutline) - 1.5f, shape::Circle(p, center, 13));
}

}  // namespace

// Pairs each picture name with a function that paints it; nothing is painted until a recipe is
// run. The functions capture nothing, and the point lists kept in static locals are initialised
// once even if two threads get there together.
std::vector<PictureRecipe> IconRecipes() {
    return {
        {names::kIconPause, [] { return Icon(Pause); }},
        {names::kIconPlay, [] { return Icon(Play); }},
        {names::kIconMenu, [] { return Icon(Menu); }},
        {names::kIconUpgrade, [] { return Icon(Upgrade); }},
        {names::kIconClose, [] { return Icon(Close); }},
        {names::kIconBoost, [] { return Icon(Boost); }},
        {names::kIconStar, [] { return Icon(Star); }},
        {names::kIconSoundOn, [] { return Icon(SoundOn); }},
        {names::kIconSoundOff, [] { return Icon(SoundOff); }},
        {names::kIconCoin, [] { return Icon(Coin); }},
        {names::kIconGear, [] { return Icon(Gear); }},
    };
}

}  // namespace volley::platform
