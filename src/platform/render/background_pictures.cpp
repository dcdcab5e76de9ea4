// Full-screen backgrounds: a vertical navy gradient, a soft light from the top
// and one faint pattern each, so two of them never look alike in a cross-fade.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/detail/pixel_canvas.h"
#include "platform/render/detail/shape_field.h"
#include "platform/render/picture_painter.h"

namespace volley::platform {
namespace {

namespace names = picture_names;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// How strongly a pattern shows at a point, 0..1.
using Pattern = float (*)(Vec2);

struct BackgroundStyle {
    std::string_view name;
    Color top, bottom;
    float patternAlpha;
    Pattern pattern;
};

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Distance from v to the nearest multiple of period.
float ToLattice(float v, float period) {
    float m = std::fmod(v, period);
    if (m < 0) m += period;
    return std::min(m, period - m);
}

float Grid(Vec2 p) {
    constexpr float kCell = 54.f, kHalfWidth = 0.75f;
    float d = std::min(ToLattice(p.x, kCell), ToLattice(p.y, kCell)) - kHalfWidth;
    return shape::Coverage(d);
}

float Stripes(Vec2 p) {
    constexpr float kPeriod = 64.f, kHalfWidth = 14.f;
    float along = (p.x + p.y) * 0.70710678f;
    return shape::Coverage(ToLattice(along, kPeriod) - kHalfWidth);
}

float Dots(Vec2 p) {
    constexpr float kCell = 36.f, kRadius = 2.2f;
    // Every other row shifted by half a cell.
    float row = std::floor(p.y / kCell);
    float x = p.x + (int(row) % 2 == 0 ? 0.f : kCell * 0.5f);
    Vec2 offset{ToLattice(x, kCell), ToLattice(p.y, kCell)};
    return shape::Coverage(offset.Length() - kRadius);
}

// Base gradient and the soft top light depend on the row and column only, so
// they are worked out once per line; the pattern is the only per-pixel work.
PaintedImage Background(const BackgroundStyle& style) {
    std::vector<float> lightAcross;
    lightAcross.reserve(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        float dx = (static_cast<float>(x) + 0.5f - kWidth * 0.5f) / kWidth;
        lightAcross.push_back(std::exp(-4.f * dx * dx));
    }
    PixelCanvas canvas(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        float t = (static_cast<float>(y) + 0.5f) / kHeight;
        Color base = Mix(style.top, style.bottom, t * t * (3.f - 2.f * t) * 0.6f + t * 0.4f);
        // A wide, dim light just above the top edge.
        float dy = t + 0.1f;
        float lightDown = 0.09f * std::exp(-4.f * dy * dy);
        // Patterns fade out towards the bottom, where the shooter stands.
        float patternStrength = style.patternAlpha * (1.f - 0.6f * t);
        for (int x = 0; x < kWidth; ++x) {
            float lift = lightDown * lightAcross[static_cast<std::size_t>(x)] + patternStrength * style.pattern({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            canvas.SetOpaque(x, y, Mix(base, Color::White(), std::clamp(lift, 0.f, 1.f)));
        }
    }
    return {canvas.ToSurface()};
}

}  // namespace

std::vector<PictureRecipe> BackgroundRecipes() {
    static constexpr BackgroundStyle kStyles[] = {
        {names::kBackgroundGrid, Color::FromBytes(24, 34, 72), Color::FromBytes(8, 12, 32), 0.05f, Grid},
        {names::kBackgroundStripes, Color::FromBytes(18, 30, 66), Color::FromBytes(6, 11, 28), 0.025f, Stripes},
        {names::kBackgroundDots, Color::FromBytes(28, 26, 74), Color::FromBytes(9, 10, 32), 0.07f, Dots},
    };
    std::vector<PictureRecipe> recipes;
    for (const BackgroundStyle& style : kStyles) recipes.push_back({style.name, [&style] { return Background(style); }});
    return recipes;
}

}  // namespace volley::platform
