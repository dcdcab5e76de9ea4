// Blocks, balls, effects, the shooter and the interface shapes.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/render/detail/pixel_canvas.h"
#include "platform/render/detail/shape_field.h"
#include "platform/render/picture_painter.h"

namespace volley::platform {
namespace {

namespace names = picture_names;

constexpr int kBlockSize = 128;
constexpr int kBallSize = 64;
constexpr int kEffectSize = 128;
constexpr int kPanelSize = 128;
// Transparent pixels kept around each shape so filtering never clips an edge.
constexpr float kMargin = 2.f;
constexpr float kRimWidth = 8.f;
constexpr float kFadedFillAlpha = 0.38f;
static_assert(picture_names::kBlockEdge * kBlockSize == kBlockSize * 0.5f - kMargin);
static_assert(picture_names::kBlockRim * kBlockSize == kRimWidth);

Color Gray(float value, float alpha = 1.f) { return {value, value, value, alpha}; }

// Lit from above: full white at the top edge, a little darker at the bottom.
ColorField TopLit(float height) {
    return [height](Vec2 p) { return Gray(1.f - 0.13f * std::clamp(p.y / height, 0.f, 1.f)); };
}

// The band from the shape's edge to kRimWidth inside it.
DistanceField Rim(DistanceField shape) {
    return [shape](Vec2 p) { return std::abs(shape(p) + kRimWidth * 0.5f) - kRimWidth * 0.5f; };
}

PaintedImage SolidBlock(const DistanceField& shape) {
    PixelCanvas canvas(kBlockSize, kBlockSize);
    canvas.Fill(shape, TopLit(kBlockSize));
    return {canvas.ToSurface()};
}

void PaintFaded(PixelCanvas& canvas, const DistanceField& shape) {
    canvas.Fill(shape, Gray(1, kFadedFillAlpha));
    canvas.Fill(Rim(shape), Gray(1));
}

void PaintOutline(PixelCanvas& canvas, const DistanceField& shape) { canvas.Fill(Rim(shape), Gray(1)); }

PaintedImage FadedBlock(const DistanceField& shape) {
    PixelCanvas canvas(kBlockSize, kBlockSize);
    PaintFaded(canvas, shape);
    return {canvas.ToSurface()};
}

PaintedImage OutlineBlock(const DistanceField& shape) {
    PixelCanvas canvas(kBlockSize, kBlockSize);
    PaintOutline(canvas, shape);
    return {canvas.ToSurface()};
}

float BlockSquare(Vec2 p) {
    constexpr float kHalf = kBlockSize * 0.5f - kMargin;
    return shape::RoundedBox(p, {kBlockSize * 0.5f, kBlockSize * 0.5f}, {kHalf, kHalf}, 22.f);
}

// Right angle at the bottom left, filling the lower-left half of the cell.
float BlockTriangle(Vec2 p) {
    constexpr float lo = kMargin, hi = kBlockSize - kMargin;
    static constexpr std::array<Vec2, 3> kCorners{Vec2{lo, lo}, Vec2{lo, hi}, Vec2{hi, hi}};
    return shape::RoundedConvexPolygon(p, kCorners, 14.f);
}

// Pointing up, centred in the cell by its bounding box.
float BlockTriangleEquilateral(Vec2 p) {
    static const std::array<Vec2, 3> kCorners = [] {
        const float side = kBlockSize - 2 * kMargin;
        const float height = side * std::sqrt(3.f) * 0.5f;
        const float top = (kBlockSize - height) * 0.5f;
        return std::array<Vec2, 3>{Vec2{kBlockSize * 0.5f, top}, Vec2{kMargin, top + height},
                                   Vec2{kBlockSize - kMargin, top + height}};
    }();
    return shape::RoundedConvexPolygon(p, kCorners, 12.f);
}

constexpr Vec2 kBallCenter{kBallSize * 0.5f, kBallSize * 0.5f};
constexpr float kBallRadius = kBallSize * 0.5f - kMargin;

float BallDisc(Vec2 p) { return shape::Circle(p, kBallCenter, kBallRadius); }

PaintedImage FlatBall() {
    PixelCanvas canvas(kBallSize, kBallSize);
    canvas.Fill(BallDisc, Gray(1));
    return {canvas.ToSurface()};
}

// A soft light spot up and to the left; the far side falls to three quarters.
PaintedImage ShadedBall() {
    const Vec2 light = kBallCenter + Vec2{-0.38f, -0.42f} * kBallRadius;
    PixelCanvas canvas(kBallSize, kBallSize);
    canvas.Fill(BallDisc, [=](Vec2 p) {
        float t = std::clamp((p - light).Length() / (kBallRadius * 1.75f), 0.f, 1.f);
        return Gray(1.f - 0.26f * t * t);
    });
    return {canvas.ToSurface()};
}

constexpr Vec2 kEffectCenter{kEffectSize * 0.5f, kEffectSize * 0.5f};
constexpr float kEffectReach = kEffectSize * 0.5f - 1.f;

// Gaussian-like falloff over distance ÷ reach, lowered so it reaches exactly zero at 1.
float GlowFalloff(float distance) {
    const float edge = std::exp(-4.f);
    const float r = std::min(distance, 1.f);
    return std::max(0.f, (std::exp(-4.f * r * r) - edge) / (1.f - edge));
}

PaintedImage Glow() {
    PixelCanvas canvas(kEffectSize, kEffectSize);
    canvas.Blend([](Vec2 p) { return Gray(1, GlowFalloff((p - kEffectCenter).Length() / kEffectReach)); });
    return {canvas.ToSurface()};
}

// A block as the field shows it: its glow, as the glow picture drawn at the
// reach's size and 80/255 opacity would lay it, under the block's picture in
// the middle. Both are white, so one tint colours them as two draws did.
constexpr int kGlowingSize = 224;
static_assert(float(kGlowingSize) == kBlockSize * picture_names::kBlockGlowReach);
constexpr float kGlowingAlpha = 80.f / 255.f;
constexpr float kGlowingEnd = 0.87f;  // of the glow's reach

PaintedImage Glowing(const std::function<void(PixelCanvas&, const DistanceField&)>& paintBlock,
                     const DistanceField& shape) {
    PixelCanvas canvas(kGlowingSize, kGlowingSize);
    const Vec2 center = canvas.Center();
    const float reach = kEffectReach / kEffectSize * kGlowingSize;
    // The glow's last faint tail, under three 8-bit steps at its 80/255, is
    // let down to nothing a little earlier: no eye sees the change, and the
    // picture's drawn outline shrinks by a sixth of its area.
    const float tail = GlowFalloff(kGlowingEnd);
    canvas.Blend([=](Vec2 p) {
        const float falloff = GlowFalloff((p - center).Length() / reach);
        return Gray(1, kGlowingAlpha * std::max(0.f, falloff - tail) / (1.f - tail));
    });
    const Vec2 corner = center - Vec2{kBlockSize * 0.5f, kBlockSize * 0.5f};
    paintBlock(canvas, [shape, corner](Vec2 p) { return shape(p - corner); });
    return {canvas.ToSurface()};
}

PaintedImage Ring() {
    PixelCanvas canvas(kEffectSize, kEffectSize);
    canvas.Fill([](Vec2 p) { return shape::Ring(p, kEffectCenter, kEffectReach - 6.f, 5.f); }, Gray(1));
    return {canvas.ToSurface()};
}

// A low dome on a base plate, a broad barrel with a wider muzzle, and a pivot
// cut into the dome.
constexpr Vec2 kShooterHub{kBlockSize * 0.5f, 104.f};

float ShooterBody(Vec2 p) {
    float base = shape::RoundedBox(p, {kShooterHub.x, 114.f}, {56.f, 10.f}, 8.f);
    float dome = shape::Intersect(shape::Circle(p, kShooterHub, 40.f), p.y - 112.f);
    float barrel = shape::RoundedBox(p, {kShooterHub.x, 54.f}, {15.f, 36.f}, 5.f);
    float muzzle = shape::RoundedBox(p, {kShooterHub.x, 22.f}, {20.f, 9.f}, 4.f);
    float body = shape::Union(shape::Union(base, dome), shape::Union(barrel, muzzle));
    return shape::Subtract(body, shape::Circle(p, {kShooterHub.x, 92.f}, 8.f));
}

PaintedImage Shooter(bool alert) {
    PixelCanvas canvas(kBlockSize, kBlockSize);
    if (alert) {
        canvas.Fill([](Vec2 p) { return shape::Arc(p, kShooterHub, 54.f, 3.5f, {0, -1}, 1.1f); }, Gray(1, 0.8f));
    }
    canvas.Fill(ShooterBody, TopLit(kBlockSize));
    return {canvas.ToSurface()};
}

constexpr Vec2 kPanelMiddle{kPanelSize * 0.5f, kPanelSize * 0.5f};
constexpr float kPanelHalf = kPanelSize * 0.5f - kMargin;

PaintedImage Panel() {
    PixelCanvas canvas(kPanelSize, kPanelSize);
    canvas.Fill([](Vec2 p) { return shape::RoundedBox(p, kPanelMiddle, {kPanelHalf, kPanelHalf}, 40.f); },
                Gray(1));
    return {canvas.ToSurface(), 48};
}

// The card's shape blurred over about 20 px; corner plus blur fit the slice border.
PaintedImage PanelShadow() {
    PixelCanvas canvas(kPanelSize, kPanelSize);
    canvas.Blend([](Vec2 p) {
        float d = shape::RoundedBox(p, kPanelMiddle, {42.f, 42.f}, 28.f);
        float t = std::clamp((d + 4.f) / 24.f, 0.f, 1.f);
        return Gray(1, 0.55f * (1.f - t * t * (3.f - 2.f * t)));
    });
    return {canvas.ToSurface(), 60};
}

PaintedImage Bar() {
    PixelCanvas canvas(128, 40);
    canvas.Fill([](Vec2 p) { return shape::RoundedBox(p, {64.f, 20.f}, {62.f, 18.f}, 18.f); }, Gray(1));
    return {canvas.ToSurface(), 20};
}

PaintedImage RoundButton() {
    PixelCanvas canvas(kPanelSize, kPanelSize);
    canvas.Fill([](Vec2 p) { return shape::Circle(p, kPanelMiddle, kPanelHalf); }, Gray(1));
    return {canvas.ToSurface()};
}

}  // namespace

std::vector<PictureRecipe> ShapeRecipes() {
    return {
        {names::kBlockSquare, [] { return SolidBlock(BlockSquare); }},
        {names::kBlockSquareFaded, [] { return FadedBlock(BlockSquare); }},
        {names::kBlockSquareOutline, [] { return OutlineBlock(BlockSquare); }},
        {names::kBlockTriangle, [] { return SolidBlock(BlockTriangle); }},
        {names::kBlockTriangleFaded, [] { return FadedBlock(BlockTriangle); }},
        {names::kBlockTriangleEquilateral, [] { return SolidBlock(BlockTriangleEquilateral); }},
        {names::kBlockTriangleEquilateralFaded, [] { return FadedBlock(BlockTriangleEquilateral); }},
        {names::kBlockSquareFadedGlow, [] { return Glowing(PaintFaded, BlockSquare); }},
        {names::kBlockSquareOutlineGlow, [] { return Glowing(PaintOutline, BlockSquare); }},
        {names::kBlockTriangleFadedGlow, [] { return Glowing(PaintFaded, BlockTriangle); }},
        {names::kBall, FlatBall},
        {names::kBallShaded, ShadedBall},
        {names::kGlow, Glow},
        {names::kRing, Ring},
        {names::kShooter, [] { return Shooter(false); }},
        {names::kShooterAlert, [] { return Shooter(true); }},
        {names::kPanel, Panel},
        {names::kPanelShadow, PanelShadow},
        {names::kBar, Bar},
        {names::kButtonRound, RoundButton},
    };
}

}  // namespace volley::platform
