// One symbol for each thing the game names (money, quests, every upgrade and
// every boost), so a picture seen in one place means the same in every other.
// Bold shapes with wide gaps: they are shown down to about 30 pixels across.
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/detail/pixel_canvas.h"
#include "platform/render/detail/shape_field.h"
#include "platform/render/picture_painter.h"

namespace volley::platform {
namespace {

namespace names = picture_names;

// As the shapes use absolute positions, they are tied to this size and to a centre of (48, 48).
constexpr int kIconSize = 96;
constexpr float kPi = 3.14159265f;

PaintedImage Icon(const DistanceField& shape) {
    PixelCanvas canvas(kIconSize, kIconSize);
    canvas.Fill(shape, Color::White());
    return {canvas.ToSurface()};
}

// With y pointing down, -90 degrees is straight up and positive angles turn clockwise on screen.
Vec2 Direction(float degrees) { return {std::cos(degrees * kPi / 180.f), std::sin(degrees * kPi / 180.f)}; }

std::vector<Vec2> StarPoints(Vec2 center, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // The first point is straight up and the rest follow every 36 degrees, with even ones on
        // the outer radius and odd ones on the inner.
        float angle = -kPi * 0.5f + static_cast<float>(i) * kPi / 5.f;
        float radius = i % 2 == 0 ? outer : inner;
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

// Short strokes fanning out from a point, as a hit or a tap gives off.
float Rays(Vec2 p, Vec2 center, float from, float to, std::initializer_list<float> degrees, float halfWidth) {
    // A distance far outside any shape, so the first union simply takes the first stroke.
    float d = 1e9f;
    for (float angle : degrees) {
        const Vec2 way = Direction(angle);
        d = shape::Union(d, shape::Segment(p, center + way * from, center + way * to, halfWidth));
    }
    return d;
}

float Coin(Vec2 p) {
    const Vec2 center{48, 48};
    float disc = shape::Circle(p, center, 42);
    float groove = shape::Ring(p, center, 32, 2.5f);
    // The star's centre is 2 below the coin's because a five-pointed star reaches further up than
    // down: 18 up but only about 14.6 down, so it spans y 32 to 64.6 and looks centred.
    static const std::vector<Vec2> kMark = StarPoints({48, 50}, 18, 8);
    return shape::Subtract(shape::Subtract(disc, groove), shape::Polygon(p, kMark) - 1.5f);
}

float LevelUp(Vec2 p) {
    // The same imbalance applies here: from a centre at y 52 and after growing by 3, the star
    // spans about y 8 to 88.
    static const std::vector<Vec2> kPoints = StarPoints({48, 52}, 41, 19);
    return shape::Polygon(p, kPoints) - 3.f;
}

float Boosts(Vec2 p) {
    // The bolt is drawn slightly thin and then grown, which rounds its tips.
    static constexpr std::array<Vec2, 7> kBolt{Vec2{58, 6},  Vec2{22, 54}, Vec2{45, 54}, Vec2{36, 90},
                                               Vec2{76, 40}, Vec2{53, 40}, Vec2{68, 6}};
    return shape::Polygon(p, kBolt) - 2.5f;
}

// A checklist: three lines, the first two ticked.
float Quests(Vec2 p) {
    float d = 1e9f;
    for (int row = 0; row < 3; ++row) {
        // The rows lie at y 22, 48 and 74; the tick and dot positions follow from y.
        const float y = 22 + 26.f * static_cast<float>(row);
        d = shape::Union(d, shape::Segment(p, {46, y}, {84, y}, 6));
        if (row < 2) {
            d = shape::Union(d, shape::Segment(p, {12, y - 1}, {20, y + 7}, 5));
            d = shape::Union(d, shape::Segment(p, {20, y + 7}, {34, y - 9}, 5));
        } else {
            // The last row has a dot in place of a tick, marking it as still open.
            d = shape::Union(d, shape::Circle(p, {23, y}, 7));
        }
    }
    return d;
}

float RateUs(Vec2 p) {
    static constexpr std::array<Vec2, 3> kPoint{Vec2{12, 44}, Vec2{84, 44}, Vec2{48, 84}};
    float lobes = shape::Union(shape::Circle(p, {31, 35}, 21), shape::Circle(p, {65, 35}, 21));
    // The smooth union blends the lobes into the point, where a plain one would leave a crease
    // along each side.
    return shape::SmoothUnion(lobes, shape::RoundedConvexPolygon(p, kPoint, 5), 6);
}

// A hand with its finger out, as a finger on the glass.
float Hand(Vec2 p, Vec2 at, float scale) {
    // Works in the hand's own coordinates, with the fingertip's centre at the origin, so at places
    // the fingertip and not the middle of the hand.
    const Vec2 q = (p - at) / scale;
    float finger = shape::Segment(q, {0, 0}, {0, 32}, 9);
    float fist = shape::RoundedBox(q, {11, 44}, {21, 17}, 9);
    for (float x : {12.f, 23.f}) fist = shape::Union(fist, shape::Circle(q, {x, 28}, 7.5f));
    float thumb = shape::Segment(q, {-8, 44}, {-15, 33}, 6.5f);
    // Dividing the point by scale also stretched the distances, so they are multiplied back: at
    // scale 0.9, 9 pixels become 10 inside and 9 again here. Without this, unions with unscaled
    // shapes would compare different units.
    return shape::SmoothUnion(shape::SmoothUnion(finger, fist, 3), thumb, 3) * scale;
}

float TapDamage(Vec2 p) {
    const Vec2 tip{40, 30};
    // The rays start 15 from the fingertip's centre, beyond the finger's half width of 9, so they
    // stay clear of it.
    return shape::Union(Hand(p, tip, 1), Rays(p, tip, 15, 23, {-150, -90, -30}, 3.5f));
}

// The tap with a double step up beside it: taps made stronger for a while.
float TapBoost(Vec2 p) {
    float d = Hand(p, {30, 36}, 0.9f);
    // Each round draws one chevron with its peak at (74, y); the second sits 22 lower.
    for (float y : {20.f, 42.f}) {
        d = shape::Union(d, shape::Segment(p, {62, y + 12}, {74, y}, 5.5f));
        d = shape::Union(d, shape::Segment(p, {74, y}, {86, y + 12}, 5.5f));
    }
    return d;
}

float BallCount(Vec2 p) {
    float d = shape::Circle(p, {48, 28}, 18);
    // The lower balls are 42 apart with radius 18, which leaves a gap of 6 between them.
    d = shape::Union(d, shape::Circle(p, {27, 66}, 18));
    return shape::Union(d, shape::Circle(p, {69, 66}, 18));
}

// A ball cracking the corner of a block.
float BallDamage(Vec2 p) {
    float crack = shape::Segment(p, {36, 60}, {52, 44}, 2.5f);
    crack = shape::Union(crack, shape::Segment(p, {52, 44}, {50, 30}, 2.5f));
    crack = shape::Union(crack, shape::Segment(p, {50, 30}, {66, 20}, 2.5f));
    // A side branch from the bend at (52, 44), where the first two strokes meet.
    crack = shape::Union(crack, shape::Segment(p, {52, 44}, {70, 42}, 2.5f));
    float block = shape::Subtract(shape::RoundedBox(p, {60, 36}, {26, 26}, 8), crack);
    float gap = shape::Circle(p, {28, 68}, 25);
    float ball = shape::Circle(p, {28, 68}, 19);
    // The wider circle is cut from the block before the ball is added, leaving a clear ring 25 -
    // 19 = 6 wide. Adding the ball first would cut it away as well.
    return shape::Union(shape::Subtract(block, gap), ball);
}

float BallSpeed(Vec2 p) {
    float d = shape::Circle(p, {62, 48}, 23);
    d = shape::Union(d, shape::Segment(p, {22, 32}, {32, 32}, 4.5f));
    d = shape::Union(d, shape::Segment(p, {10, 48}, {30, 48}, 4.5f));
    return shape::Union(d, shape::Segment(p, {22, 64}, {32, 64}, 4.5f));
}

// The shooter's barrel with two shots leaving it.
float FireRate(Vec2 p) {
    // The second distance is negative above y 88, so only the upper half of the circle remains,
    // standing on a flat base.
    float base = shape::Intersect(shape::Circle(p, {48, 88}, 28), p.y - 88);
    float barrel = shape::RoundedBox(p, {48, 62}, {10, 16}, 4);
    float d = shape::SmoothUnion(base, barrel, 3);
    d = shape::Union(d, shape::Circle(p, {48, 32}, 8));
    return shape::Union(d, shape::Circle(p, {48, 12}, 6.5f));
}

// A moon and a "z": money made while the player sleeps.
float Offline(Vec2 p) {
    float moon = shape::Subtract(shape::Circle(p, {42, 54}, 34), shape::Circle(p, {62, 38}, 27));
    float z = shape::Segment(p, {64, 14}, {82, 14}, 3.5f);
    z = shape::Union(z, shape::Segment(p, {82, 14}, {64, 34}, 3.5f));
    z = shape::Union(z, shape::Segment(p, {64, 34}, {82, 34}, 3.5f));
    return shape::Union(moon, z);
}

// A stack of coins with one more in front: money coming in many times over.
float Penta(Vec2 p) {
    float stack = 1e9f;
    for (int i = 0; i < 5; ++i) {
        const float y = 80 - 14.f * static_cast<float>(i);
        // The coins shift 2 left and 2 right in turn, so the stack looks uneven.
        const float lean = i % 2 == 0 ? -2.f : 2.f;
        stack = shape::Union(stack, shape::RoundedBox(p, {36 + lean, y}, {24, 6}, 6));
    }
    const Vec2 face{64, 64};
    // Clears a band 29 - 24 = 5 wide round the front coin, which has to happen before that coin is
    // joined on.
    stack = shape::Subtract(stack, shape::Circle(p, face, 29));
    float coin = shape::Subtract(shape::Circle(p, face, 24), shape::Ring(p, face, 16, 3));
    return shape::Union(stack, coin);
}

// A block with half of it gone.
float HalfLife(Vec2 p) {
    const Vec2 center{48, 48};
    float box = shape::RoundedBox(p, center, {36, 36}, 14);
    // Turns the filled box into a rim 9 wide, lying inside the box's edge. A point 3 inside gives
    // |-3 + 4.5| - 4.5 = -3 and is kept; one 20 inside gives 11 and is left empty.
    float rim = std::abs(box + 4.5f) - 4.5f;
    // Fills the box only left of x 44; on the right nothing but the rim is left.
    float left = shape::Intersect(box, p.x - 44);
    return shape::Union(rim, left);
}

float DestroyAll(Vec2 p) {
    const Vec2 body{42, 58};
    float bomb = shape::Circle(p, body, 30);
    bomb = shape::Union(bomb, shape::Segment(p, {58, 42}, {64, 36}, 9));
    // Carves a highlight into the upper left of the body, as -135 degrees points up and to the
    // left.
    bomb = shape::Subtract(bomb, shape::Arc(p, body, 19, 3.5f, Direction(-135), 0.55f));
    float fuse = shape::Segment(p, {66, 33}, {72, 24}, 3.5f);
    // The first ray points straight up and the others follow at steps of 70 degrees, all starting
    // 4 away from the spark's centre.
    float spark = Rays(p, {78, 16}, 4, 11, {-90, -20, 50, 120, 190}, 3);
    return shape::Union(shape::Union(bomb, fuse), spark);
}

float Profile(Vec2 p) {
    float head = shape::Circle(p, {48, 32}, 19);
    // Cuts the rounded box off at y 86, which gives the shoulders a flat lower edge.
    float shoulders = shape::Intersect(shape::RoundedBox(p, {48, 82}, {34, 26}, 24), p.y - 86);
    return shape::Union(head, shoulders);
}

float Done(Vec2 p) {
    return shape::Union(shape::Segment(p, {20, 50}, {40, 70}, 8), shape::Segment(p, {40, 70}, {76, 28}, 8));
}

}  // namespace

std::vector<PictureRecipe> MeaningIconRecipes() {
    // The entries hold painting functions, so building this list costs no drawing.
    return {
        {names::kIconCoin, [] { return Icon(Coin); }},
        {names::kIconLevelUp, [] { return Icon(LevelUp); }},
        {names::kIconBoosts, [] { return Icon(Boosts); }},
        {names::kIconQuests, [] { return Icon(Quests); }},
        {names::kIconRateUs, [] { return Icon(RateUs); }},
        {names::kIconTapDamage, [] { return Icon(TapDamage); }},
        {names::kIconTapBoost, [] { return Icon(TapBoost); }},
        {names::kIconBallCount, [] { return Icon(BallCount); }},
        {names::kIconBallDamage, [] { return Icon(BallDamage); }},
        {names::kIconBallSpeed, [] { return Icon(BallSpeed); }},
        {names::kIconFireRate, [] { return Icon(FireRate); }},
        {names::kIconOffline, [] { return Icon(Offline); }},
        {names::kIconPenta, [] { return Icon(Penta); }},
        {names::kIconHalfLife, [] { return Icon(HalfLife); }},
        {names::kIconDestroyAll, [] { return Icon(DestroyAll); }},
        {names::kIconProfile, [] { return Icon(Profile); }},
        {names::kIconDone, [] { return Icon(Done); }},
    };
}

}  // namespace volley::platform
