/*
 * Evaluates shape and colour functions once at each pixel's centre, layers the results in a float
 * buffer, and turns that buffer into 8-bit pixels at the end. Both fills and the blend end in
 * BlendOver, so later layers cover earlier ones in call order. ToSurface leaves the buffer
 * untouched, so painting can go on after it.
 */
#include "platform/render/detail/pixel_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/detail/shape_field.h"

namespace volley::platform {
namespace {

// Ordered-dither thresholds in (-0.5, 0.5) of one 8-bit step.
float DitherAt(int x, int y) {
    // The 4x4 pattern repeats through the & 3; entry 0 gives -0.46875 and entry 15 gives +0.46875.
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.f - 0.5f;
}

Vec2 PixelCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

Uint8 ToByte(float value, float dither) {
    // Exact levels survive any dither: 0 stays 0 and 1 stays 255. A value of 0.5 lands on 127 or
    // 128 by position, so an area averages in between. The clamp comes before the cast because an
    // out-of-range float has no defined Uint8 value.
    return Uint8(std::clamp(std::floor(value * 255.f + 0.5f + dither), 0.f, 255.f));
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width),
      height_(height),
      premultiplied_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color{0, 0, 0, 0}) {}

void PixelCanvas::Fill(const DistanceField& shape, Color color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float coverage = shape::Coverage(shape(PixelCentre(x, y)));
            if (coverage > 0) BlendOver(x, y, color, coverage);
        }
}

void PixelCanvas::Fill(const DistanceField& shape, const ColorField& colorAt) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Vec2 p = PixelCentre(x, y);
            float coverage = shape::Coverage(shape(p));
            if (coverage > 0) BlendOver(x, y, colorAt(p), coverage);
        }
}

void PixelCanvas::Blend(const ColorField& colorAt) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) BlendOver(x, y, colorAt(PixelCentre(x, y)), 1.f);
}

void PixelCanvas::BlendOver(int x, int y, Color color, float coverage) {
    Color& dst = premultiplied_[IndexOf(x, y)];
    float a = std::clamp(color.a * coverage, 0.f, 1.f);
    float keep = 1.f - a;
    // The incoming colour has straight alpha and dst is premultiplied: half-transparent red over
    // opaque blue gives (0.5, 0, 0.5, 1).
    dst = {color.r * a + dst.r * keep, color.g * a + dst.g * keep, color.b * a + dst.b * keep, a + dst.a * keep};
}

SurfacePtr PixelCanvas::ToSurface() const {
    SurfacePtr surface = MakeRgbaSurface(width_, height_);
    for (int y = 0; y < height_; ++y) {
        Uint8* out = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        const Color* in = premultiplied_.data() + IndexOf(0, y);
        for (int x = 0; x < width_; ++x, ++in, out += 4) {
            const float dither = DitherAt(x, y);
            out[3] = ToByte(in->a, dither);
            // An alpha of 0 always rounds to byte 0, so leaving here also keeps the division below
            // from dividing by zero.
            if (out[3] == 0) {
                out[0] = out[1] = out[2] = 255;
                continue;
            }
            const float unpremultiply = in->a >= 1.f ? 1.f : 1.f / in->a;
            out[0] = ToByte(in->r * unpremultiply, dither);
            out[1] = ToByte(in->g * unpremultiply, dither);
            out[2] = ToByte(in->b * unpremultiply, dither);
        }
    }
    return surface;
}

}  // namespace volley::platform
