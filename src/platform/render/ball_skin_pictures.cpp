// The ball skins of the ball shop. Unlike the other shapes these carry their
// own colours (they are drawn with a white tint), each with its own pattern
// under the same soft light as the plain ball, so a player tells them apart
// at a glance even at ball size.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/detail/pixel_canvas.h"
#include "platform/render/detail/shape_field.h"
#include "platform/render/picture_painter.h"

namespace volley::platform {
namespace {

namespace names = picture_names;

constexpr int kSkinSize = 96;
constexpr Vec2 kCenter{kSkinSize * 0.5f, kSkinSize * 0.5f};
constexpr float kRadius = kSkinSize * 0.5f - 2.f;
constexpr float kPi = 3.14159265f;

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color Rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

// Darker towards the rim away from the light, with a small bright spot up
// and to the left: the same light as the shaded ball.
Color Lit(Color base, Vec2 p) {
    const Vec2 light = kCenter + Vec2{-0.38f, -0.42f} * kRadius;
    float fall = std::clamp((p - light).Length() / (kRadius * 1.75f), 0.f, 1.f);
    Color shaded = Mix(base, {base.r * 0.55f, base.g * 0.55f, base.b * 0.6f, 1}, fall * fall);
    float spot = std::clamp(1.f - (p - light).Length() / (kRadius * 0.32f), 0.f, 1.f);
    return Mix(shaded, Color::White(), spot * spot * 0.75f);
}

using Pattern = Color (*)(Vec2 p);

PaintedImage Skin(Pattern pattern) {
    PixelCanvas canvas(kSkinSize, kSkinSize);
    canvas.Fill([](Vec2 p) { return shape::Circle(p, kCenter, kRadius); },
                [pattern](Vec2 p) { return Lit(pattern(p), p); });
    return {canvas.ToSurface()};
}

// Smooth 0..1 step across a distance field's edge, one pixel wide.
float Inside(float distance) { return shape::Coverage(distance); }

// A hot core that cools towards the rim.
Color Glow(Vec2 p) {
    float r = (p - kCenter).Length() / kRadius;
    Color core = Rgb(255, 252, 220), mid = Rgb(255, 196, 60), rim = Rgb(232, 84, 28);
    return r < 0.5f ? Mix(core, mid, r / 0.5f) : Mix(mid, rim, (r - 0.5f) / 0.5f);
}

// Target rings: light and deep blue bands round a white eye.
Color Rings(Vec2 p) {
    constexpr float kEye = 9.f, kBand = 9.f;
    float r = (p - kCenter).Length();
    // A square wave with a one-pixel soft edge between the bands.
    float deep = std::clamp(0.5f - std::sin(kPi * (r - kEye) / kBand) * kBand / kPi, 0.f, 1.f);
    Color bands = Mix(Rgb(92, 225, 255), Rgb(24, 62, 140), deep);
    return Mix(bands, Color::White(), Inside(r - kEye));
}

// Candy stripes running down to the right.
Color Stripes(Vec2 p) {
    float along = (p.x + p.y) / std::sqrt(2.f);
    float phase = std::fmod(along + 400.f, 20.f);
    float white = Inside(std::abs(phase - 10.f) - 4.5f);
    return Mix(Rgb(255, 92, 150), Rgb(255, 240, 246), white);
}

// A gold star on a deep blue ball.
Color Star(Vec2 p) {
    static const std::vector<Vec2> kPoints = [] {
        std::vector<Vec2> points;
        for (int i = 0; i < 10; ++i) {
            float angle = -kPi * 0.5f + static_cast<float>(i) * kPi / 5.f;
            float radius = i % 2 == 0 ? kRadius * 0.78f : kRadius * 0.34f;
            points.push_back(kCenter + Vec2{0, 2} + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        return points;
    }();
    return Mix(Rgb(58, 110, 240), Rgb(255, 214, 64), Inside(shape::Polygon(p, kPoints)));
}

// A green world with a pale band round its middle and two dark craters.
Color Planet(Vec2 p) {
    Vec2 d = p - kCenter;
    // The band is tilted: distance to a slanted line through the centre.
    float across = std::abs(d.y * 0.94f - d.x * 0.34f);
    Color ground = Mix(Rgb(76, 224, 138), Rgb(30, 140, 90), Inside(shape::Circle(p, kCenter + Vec2{14, -16}, 7.f)));
    ground = Mix(ground, Rgb(30, 140, 90), Inside(shape::Circle(p, kCenter + Vec2{-18, 20}, 5.f)));
    Color band = Mix(ground, Rgb(236, 255, 214), Inside(across - 6.f));
    return Mix(band, Rgb(20, 110, 70), Inside(std::abs(across - 7.5f) - 1.2f));
}

// Violet over white, split along a diagonal with a gold seam.
Color Split(Vec2 p) {
    float side = ((p.x - kCenter.x) - (p.y - kCenter.y)) / std::sqrt(2.f);
    Color halves = Mix(Rgb(140, 92, 255), Rgb(244, 240, 255), Inside(-side));
    return Mix(halves, Rgb(255, 200, 70), Inside(std::abs(side) - 2.5f));
}

// White polka dots on orange, every other row shifted by half a step.
Color Dots(Vec2 p) {
    constexpr float kStep = 24.f, kDot = 6.5f;
    float row = std::floor(p.y / kStep);
    float shift = std::fmod(row, 2.f) == 0 ? 0.f : kStep * 0.5f;
    Vec2 dot{std::floor((p.x - shift) / kStep) * kStep + shift + kStep * 0.5f, row * kStep + kStep * 0.5f};
    return Mix(Rgb(255, 138, 76), Rgb(255, 246, 232), Inside(shape::Circle(p, dot, kDot)));
}

}  // namespace

std::vector<PictureRecipe> BallSkinRecipes() {
    return {
        {names::kBallSkinGlow, [] { return Skin(Glow); }},
        {names::kBallSkinRings, [] { return Skin(Rings); }},
        {names::kBallSkinStripes, [] { return Skin(Stripes); }},
        {names::kBallSkinStar, [] { return Skin(Star); }},
        {names::kBallSkinPlanet, [] { return Skin(Planet); }},
        {names::kBallSkinSplit, [] { return Skin(Split); }},
        {names::kBallSkinDots, [] { return Skin(Dots); }},
    };
}

}  // namespace volley::platform
