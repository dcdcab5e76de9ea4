/*
 * Breaks text into lines and looks for the largest pixel size at which they fit a box. FitText
 * lays out at the requested size first; if that overflows and shrinking is allowed, unwrapped text
 * goes to ShrinkLine and wrapped text is searched by halving the range of sizes. Each trial is a
 * full LayOutText through the caller's measure function. The result can still overflow at the
 * smallest size.
 */
#include "platform/ui/ui_text_fit.h"

#include <algorithm>

namespace volley::platform {
namespace {

// Keeps empty parts: two separators in a row give an empty one between them, and empty text gives
// one part. The views point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Greedy: each word goes on the current line if the line still fits, else starts a new one.
void WrapParagraph(std::string_view paragraph, int pixelSize, float maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    for (std::string_view word : Split(paragraph, ' ')) {
        if (word.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // A word wider than maxWidth still gets a line to itself, since words are not split.
        if (line.empty() || measure(candidate, pixelSize).x <= maxWidth) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = std::string(word);
        }
    }
    // Runs even when no word was found, so a blank paragraph keeps its empty line.
    lines.push_back(std::move(line));
}

bool Fits(const TextFit& fit, Vec2 box) { return fit.size.x <= box.x && fit.size.y <= box.y; }

// Unwrapped text grows almost in proportion to its size: guess from the overflow,
// then step to the largest size that fits. Few sizes are tried, so few fonts opened.
template <class LayOut>
TextFit ShrinkLine(const TextFit& tooLarge, int least, Vec2 box, const LayOut& layOut) {
    float ratio = 1;
    if (tooLarge.size.x > 0) ratio = std::min(ratio, box.x / tooLarge.size.x);
    if (tooLarge.size.y > 0) ratio = std::min(ratio, box.y / tooLarge.size.y);
    // Text 150 wide at size 40 in a box 100 wide gives a guess of 26. The clamp needs least below
    // tooLarge.pixelSize; FitText returns early when they are equal.
    int size = std::clamp(int(float(tooLarge.pixelSize) * ratio), least, tooLarge.pixelSize - 1);
    TextFit fit = layOut(size);
    while (!Fits(fit, box) && size > least) fit = layOut(--size);
    if (!Fits(fit, box)) return fit;
    // The guess may be too low, so step up, stopping short of the size already known to overflow.
    while (size + 1 < tooLarge.pixelSize) {
        TextFit larger = layOut(size + 1);
        if (!Fits(larger, box)) break;
        fit = std::move(larger);
        ++size;
    }
    return fit;
}

}  // namespace

TextFit LayOutText(std::string_view text, int pixelSize, float maxWidth, bool wrap, const TextMeasure& measure) {
    TextFit fit;
    fit.pixelSize = pixelSize;
    fit.lineHeight = measure("", pixelSize).y;
    for (std::string_view paragraph : Split(text, '\n')) {
        if (wrap) WrapParagraph(paragraph, pixelSize, maxWidth, measure, fit.lines);
        else fit.lines.emplace_back(paragraph);
    }
    for (const std::string& line : fit.lines) fit.size.x = std::max(fit.size.x, measure(line, pixelSize).x);
    // Blank lines count too, so empty text is one line high.
    fit.size.y = fit.lineHeight * float(fit.lines.size());
    return fit;
}

TextFit FitText(std::string_view text, const TextFitRequest& request, const TextMeasure& measure) {
    const int largest = std::max(1, request.pixelSize);
    const int least = std::clamp(request.minPixelSize, 1, largest);
    auto layOut = [&](int size) { return LayOutText(text, size, request.box.x, request.wrap, measure); };

    TextFit fit = layOut(largest);
    if (!request.shrink || Fits(fit, request.box) || largest == least) return fit;
    if (!request.wrap) return ShrinkLine(fit, least, request.box, layOut);
    // Wrapping makes the fitted height jump as lines merge, so search rather than scale.
    TextFit best = layOut(least);
    // Both ends are already laid out. With least 10 and largest 20 the first trial is 15; if it
    // fits, 16 to 19 remain, else 11 to 14.
    int low = least + 1, high = largest - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        TextFit trial = layOut(middle);
        if (Fits(trial, request.box)) {
            best = std::move(trial);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

}  // namespace volley::platform
