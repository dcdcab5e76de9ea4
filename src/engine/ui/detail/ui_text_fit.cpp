#include "engine/ui/detail/ui_text_fit.h"

#include <algorithm>
#include <utility>

namespace volley::platform {
namespace {

// Calls each(part) for every part of text between separators, empty ones included.
template <class Each>
void ForEachPart(std::string_view text, char separator, const Each& each) {
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        each(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// Lines written over the ones a fit already holds, so their storage is reused.
class LineWriter {
public:
    explicit LineWriter(std::vector<std::string>& lines) : lines_(lines) {}
    ~LineWriter() { lines_.resize(used_); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void Add(std::string_view line) {
        if (used_ < lines_.size()) {
            lines_[used_].assign(line);
        } else {
            lines_.emplace_back(line);
        }
        ++used_;
    }

private:
    std::vector<std::string>& lines_;
    size_t used_ = 0;
};

// Greedy: each word goes on the current line if the line still fits, else starts a new one.
void WrapParagraph(std::string_view paragraph, int pixelSize, float maxWidth, const TextMeasure& measure,
                   LineWriter& lines) {
    std::string line;
    ForEachPart(paragraph, ' ', [&](std::string_view word) {
        if (word.empty()) return;
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (line.empty() || measure(candidate, pixelSize).x <= maxWidth) {
            line = std::move(candidate);
        } else {
            lines.Add(line);
            line = std::string(word);
        }
    });
    lines.Add(line);
}

bool Fits(const TextFit& fit, Vec2 box) { return fit.size.x <= box.x && fit.size.y <= box.y; }

// Unwrapped text grows almost in proportion to its size: guess from the overflow,
// then step to the largest size that fits. Few sizes are tried, so few fonts opened.
// `fit` comes in too large and leaves with the answer.
template <class LayOut>
void ShrinkLine(TextFit& fit, TextFit& trial, int least, Vec2 box, const LayOut& layOut) {
    const int largest = fit.pixelSize;
    float ratio = 1;
    if (fit.size.x > 0) ratio = std::min(ratio, box.x / fit.size.x);
    if (fit.size.y > 0) ratio = std::min(ratio, box.y / fit.size.y);
    int size = std::clamp(int(float(largest) * ratio), least, largest - 1);
    layOut(size, fit);
    while (!Fits(fit, box) && size > least) layOut(--size, fit);
    if (!Fits(fit, box)) return;
    while (size + 1 < largest) {
        layOut(size + 1, trial);
        if (!Fits(trial, box)) break;
        std::swap(fit, trial);
        ++size;
    }
}

}  // namespace

void LayOutTextInto(std::string_view text, int pixelSize, float maxWidth, bool wrap, const TextMeasure& measure,
                    TextFit& fit) {
    fit.pixelSize = pixelSize;
    fit.lineHeight = measure("", pixelSize).y;
    {
        LineWriter lines(fit.lines);
        ForEachPart(text, '\n', [&](std::string_view paragraph) {
            if (wrap) WrapParagraph(paragraph, pixelSize, maxWidth, measure, lines);
            else lines.Add(paragraph);
        });
    }
    fit.size = {};
    for (const std::string& line : fit.lines) fit.size.x = std::max(fit.size.x, measure(line, pixelSize).x);
    fit.size.y = fit.lineHeight * float(fit.lines.size());
}

TextFit LayOutText(std::string_view text, int pixelSize, float maxWidth, bool wrap, const TextMeasure& measure) {
    TextFit fit;
    LayOutTextInto(text, pixelSize, maxWidth, wrap, measure, fit);
    return fit;
}

void FitTextInto(std::string_view text, const TextFitRequest& request, const TextMeasure& measure, TextFit& fit,
                 TextFit& trial) {
    const int largest = std::max(1, request.pixelSize);
    const int least = std::clamp(request.minPixelSize, 1, largest);
    auto layOut = [&](int size, TextFit& into) { LayOutTextInto(text, size, request.box.x, request.wrap, measure, into); };

    layOut(largest, fit);
    if (!request.shrink || Fits(fit, request.box) || largest == least) return;
    if (!request.wrap) return ShrinkLine(fit, trial, least, request.box, layOut);
    // Wrapping makes the fitted height jump as lines merge, so search rather than scale.
    layOut(least, fit);
    int low = least + 1, high = largest - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        layOut(middle, trial);
        if (Fits(trial, request.box)) {
            std::swap(fit, trial);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
}

TextFit FitText(std::string_view text, const TextFitRequest& request, const TextMeasure& measure) {
    TextFit fit, trial;
    FitTextInto(text, request, measure, fit, trial);
    return fit;
}

}  // namespace volley::platform
