#pragma once

#include <functional>
#include <vector>

#include "platform/math_types.h"
#include "platform/render/detail/sdl_resources.h"

namespace volley::platform {

// Distance in pixels from a point to a shape (negative inside); points are
// pixel centres, x right and y down from the top-left corner.
using DistanceField = std::function<float(Vec2)>;
using ColorField = std::function<Color(Vec2)>;

// A float RGBA image that pictures are painted on before they become surfaces.
// Kept premultiplied so layered shapes blend correctly.
class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Center() const { return {static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.5f}; }

    // Lays the colour over each pixel in proportion to the shape's coverage.
    void Fill(const DistanceField& shape, Color color);
    void Fill(const DistanceField& shape, const ColorField& colorAt);
    // Lays a colour over every pixel with its own alpha (gradients, glows, patterns).
    void Blend(const ColorField& colorAt);

    // Replaces one pixel with an opaque colour (whole-picture fills such as backgrounds).
    void SetOpaque(int x, int y, Color color) {
        premultiplied_[IndexOf(x, y)] = {color.r, color.g, color.b, 1.f};
    }

    // Dithered to 8 bits so dark gradients and faint glows do not band.
    // Fully transparent pixels are white so filtering never darkens tinted edges.
    SurfacePtr ToSurface() const;

private:
    // Callers keep 0 <= x < width and 0 <= y < height.
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    void BlendOver(int x, int y, Color color, float coverage);

    int width_, height_;
    std::vector<Color> premultiplied_;
};

}  // namespace volley::platform
