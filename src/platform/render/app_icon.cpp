/*
 * Paints a square app icon from shapes and can save it as a PNG. PaintAppIcon lays the background,
 * the blocks and the ball onto one canvas in that order, so later shapes cover earlier ones. The
 * blocks and the ball are placed in unit coordinates through a shared IconFrame, so one drawing
 * serves any size and both the maskable and the plain form.
 */
#include "platform/render/app_icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>

#include "platform/log.h"
#include "platform/render/detail/pixel_canvas.h"
#include "platform/render/detail/shape_field.h"

namespace volley::platform {
namespace {

// Gives a at t 0 and b at t 1. It does not clamp, so callers keep t between them.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// The picture in unit coordinates (0..1 across the icon, y down), drawn
// `scale` of the icon's width about its centre.
struct IconFrame {
    float size, scale;
    Vec2 At(float x, float y) const {
        // Scaling about the centre leaves 0.5 in place: with size 100 and scale 0.72, x 0.2 lands
        // at 28.4 rather than 20.
        return {size * (0.5f + (x - 0.5f) * scale), size * (0.5f + (y - 0.5f) * scale)};
    }
    float Length(float units) const { return units * size * scale; }
};

void PaintBackground(PixelCanvas& canvas, bool maskable, const AppIconColors& colors) {
    const float size = float(canvas.Width());
    const auto navy = [&](Vec2 p) { return Mix(colors.top, colors.bottom, p.y / size); };
    // A maskable icon is painted to its edges, because the launcher cuts the outline itself; the
    // plain one gets its own rounded corners.
    if (maskable) {
        canvas.Blend(navy);
        return;
    }
    const float half = size * 0.5f;
    // Half the size less 1 keeps the box a pixel inside the canvas on each side.
    canvas.Fill([=](Vec2 p) { return shape::RoundedBox(p, {half, half}, {half - 1, half - 1}, size * 0.2f); }, navy);
}

void PaintBlocks(PixelCanvas& canvas, const IconFrame& frame, const AppIconColors& colors) {
    // With y running down, 0.3 puts the square in the upper right.
    const Vec2 squareCentre = frame.At(0.66f, 0.3f);
    const float squareHalf = frame.Length(0.13f);
    canvas.Fill([=](Vec2 p) { return shape::RoundedBox(p, squareCentre, {squareHalf, squareHalf}, squareHalf * 0.22f); },
                colors.square);
    const std::array<Vec2, 3> triangle{frame.At(0.2f, 0.42f), frame.At(0.42f, 0.42f), frame.At(0.2f, 0.2f)};
    canvas.Fill([=](Vec2 p) { return shape::RoundedConvexPolygon(p, triangle, frame.Length(0.025f)); },
                colors.triangle);
}

void PaintBall(PixelCanvas& canvas, const IconFrame& frame, const AppIconColors& colors) {
    const Vec2 centre = frame.At(0.5f, 0.66f);
    const float radius = frame.Length(0.14f);
    // Its glow, then the trail it leaves, then the lit ball.
    canvas.Blend([=](Vec2 p) {
        // Distance as a share of the glow's reach, 2.4 ball radii. The alpha falls with the square
        // of what is left, so halfway out a quarter remains. Without the clamp to 0, the square
        // would make the glow grow again past its edge.
        const float d = std::hypot(p.x - centre.x, p.y - centre.y) / (radius * 2.4f);
        return WithAlpha(colors.ballGlow, colors.ballGlow.a * std::max(0.f, 1 - d) * std::max(0.f, 1 - d));
    });
    // The dots run down and to the left, each smaller and fainter: 0.27, 0.20 and 0.13 of the
    // ball's radius, with alpha 0.57, 0.39 and 0.21.
    for (int dot = 1; dot <= 3; ++dot) {
        const Vec2 at = frame.At(0.5f - 0.055f * float(dot), 0.66f + 0.085f * float(dot));
        const float r = radius * (0.34f - 0.07f * float(dot));
        canvas.Fill([=](Vec2 p) { return shape::Circle(p, at, r); }, WithAlpha(colors.ball, 0.75f - 0.18f * float(dot)));
    }
    // The highlight sits up and left of the centre, about 0.6 of a radius away.
    const Vec2 light{centre.x - radius * 0.4f, centre.y - radius * 0.45f};
    canvas.Fill([=](Vec2 p) { return shape::Circle(p, centre, radius); },
                [=](Vec2 p) {
                    // The far rim is about 1.6 radii from the highlight, so t peaks near 0.94
                    // there and the darkest shade is almost reached. Squaring t keeps the area
                    // around the highlight bright for longer.
                    const float t = std::min(1.f, std::hypot(p.x - light.x, p.y - light.y) / (radius * 1.7f));
                    return Mix(Color{1, 1, 1, 1}, Mix(colors.ball, colors.bottom, 0.35f), t * t);
                });
}

}  // namespace

SurfacePtr PaintAppIcon(int size, bool maskable, const AppIconColors& colors) {
    PixelCanvas canvas(size, size);
    PaintBackground(canvas, maskable, colors);
    // A launcher's mask keeps at least the middle circle of 80% the width.
    const IconFrame frame{float(size), maskable ? 0.72f : 0.9f};
    PaintBlocks(canvas, frame, colors);
    PaintBall(canvas, frame, colors);
    return canvas.ToSurface();
}

bool SaveAppIcon(const std::filesystem::path& file, int size, bool maskable, const AppIconColors& colors) {
    SurfacePtr icon = PaintAppIcon(size, maskable, colors);
    // SDL_image returns nonzero on failure; the reason is logged here, so a caller needs only the
    // result.
    if (IMG_SavePNG(icon.get(), file.string().c_str()) != 0) {
        Log::Error("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace volley::platform
