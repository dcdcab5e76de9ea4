#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math_types.h"

namespace volley::platform {

// Size in pixels of one line of text at a pixel size; empty text is one line high.
using TextMeasure = std::function<Vec2(std::string_view text, int pixelSize)>;

struct TextFitRequest {
    int pixelSize = 32;
    int minPixelSize = 8;
    Vec2 box;             // pixels
    bool shrink = true;   // lower the size until the text fits the box
    bool wrap = false;    // break lines at spaces to fit the box's width
};

// Text laid out in lines at one pixel size.
struct TextFit {
    int pixelSize = 0;
    std::vector<std::string> lines;
    float lineHeight = 0;
    Vec2 size;  // widest line by all lines' height
};

// Lays text out at the largest size from the requested one down to the least
// that fits the box; at the least size it may still overflow. Line breaks in
// the text are kept.
TextFit FitText(std::string_view text, const TextFitRequest& request, const TextMeasure& measure);
// The same into `fit`, with `trial` for the sizes tried: both keep their
// storage, so laying out a text again (a counter that changes every frame)
// allocates nothing once they have grown.
void FitTextInto(std::string_view text, const TextFitRequest& request, const TextMeasure& measure, TextFit& fit,
                 TextFit& trial);

// Lines of text at one size; with a width limit, words move to the next line.
TextFit LayOutText(std::string_view text, int pixelSize, float maxWidth, bool wrap, const TextMeasure& measure);
void LayOutTextInto(std::string_view text, int pixelSize, float maxWidth, bool wrap, const TextMeasure& measure,
                    TextFit& fit);

}  // namespace volley::platform
