/*
 * Lays a label out for its box, keeps the result while the text and the rounded request stay the
 * same, and draws it line by line. Draw divides the element's scale out of the box before calling
 * Fit and applies it again when placing the lines. Cloned labels borrow their lists from
 * SpareStorage and return them on destruction; ReserveCopies stocks that storage beforehand.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/spare_storage.h"
#include "engine/ui/ui_canvas.h"
#include "platform/render/render_device.h"

namespace volley::platform {
namespace {

bool SameRequest(const TextFitRequest& a, const TextFitRequest& b) {
    return a.pixelSize == b.pixelSize && a.minPixelSize == b.minPixelSize && a.box == b.box &&
           a.shrink == b.shrink && a.wrap == b.wrap;
}

TextAlign DeviceAlign(UiHAlign align) {
    switch (align) {
        case UiHAlign::Left: return TextAlign::Left;
        case UiHAlign::Right: return TextAlign::Right;
        case UiHAlign::Center: break;
    }
    return TextAlign::Center;
}

}  // namespace

// The source is unnamed because nothing is read from it: valid keeps its default of false, so the
// clone's first Fit does a full layout.
UiText::Cache::Cache(const Cache&)
    : slots(SpareStorage<TextSlot>::Take()), copied(true) {
    fit.lines = SpareStorage<std::string>::Take();
    trial.lines = SpareStorage<std::string>::Take();
}

UiText::Cache::~Cache() {
    if (!copied) return;
    SpareStorage<TextSlot>::Give(slots);
    SpareStorage<std::string>::Give(fit.lines);
    SpareStorage<std::string>::Give(trial.lines);
}

void UiText::ReserveCopies(std::size_t copies) const {
    Behaviour::ReserveCopies(copies);
    // Matches what one Cache copy takes: a slot list, and two line lists for fit and trial.
    for (std::size_t i = 0; i < copies; ++i) {
        SpareStorage<TextSlot>::Add(1);
        SpareStorage<std::string>::Add(1);
        SpareStorage<std::string>::Add(1);
    }
}

TextFitRequest UiText::RequestFor(Vec2 boxPx, float canvasScale) const {
    TextFitRequest request;
    // The floor of 1 covers sizes that round to nothing: 48 at scale 0.5 asks for 24 pixels, at
    // scale 0.005 for 1 instead of 0.
    request.pixelSize = std::max(1, int(std::lround(fontSize * canvasScale)));
    request.minPixelSize = std::max(1, int(std::lround(minFontSize * canvasScale)));
    // Whole pixels, so a box that moves by a fraction does not lay the text out again.
    request.box = {std::round(boxPx.x), std::round(boxPx.y)};
    request.shrink = autoShrink;
    request.wrap = wrap;
    return request;
}

const TextFit& UiText::Fit(TextCache& fonts, Vec2 boxPx, float canvasScale) {
    TextFitRequest request = RequestFor(boxPx, canvasScale);
    if (cache_.valid && cache_.text == text && SameRequest(cache_.request, request)) return cache_.fit;
    const TextMeasure measure = [&fonts](std::string_view line, int pixelSize) { return fonts.Measure(line, pixelSize); };
    FitTextInto(text, request, measure, cache_.fit, cache_.trial);
    // Tested on the finished fit, so the cut works at the pixel size settled there; a text of
    // several lines is left as it is.
    if (ellipsis && cache_.fit.lines.size() == 1 && cache_.fit.size.x > request.box.x) CutToWidth(measure, request.box.x);
    cache_.text = text;
    cache_.request = request;
    cache_.valid = true;
    return cache_.fit;
}

void UiText::CutToWidth(const TextMeasure& measure, float width) {
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026
    std::string& line = cache_.fit.lines.front();
    const std::string whole = line;
    // Tries the longest prefix first; the decrement follows the test, so the unsigned index stays
    // valid in the body. whole[keep] is the first character dropped: with cutBefore '.',
    // "1.234.567" is tried as "1.234" and then "1", each with the ellipsis added before measuring.
    for (size_t keep = whole.size(); keep-- > 0;) {
        if (cutBefore != 0 && whole[keep] != cutBefore) continue;
        line.assign(whole, 0, keep).append(kEllipsis);
        const Vec2 size = measure(line, cache_.fit.pixelSize);
        if (size.x <= width) {
            cache_.fit.size.x = size.x;
            return;
        }
    }
    // No prefix fits, so the ellipsis stands alone, even if it is itself wider than the box.
    line.assign(kEllipsis);
    cache_.fit.size.x = measure(line, cache_.fit.pixelSize).x;
}

void UiText::Draw(UiDrawContext& context, const UiLayout& layout) {
    if (text.empty() || color.a <= 0) return;
    const RectPx box = context.canvas.ToDevice(layout.CanvasBox());
    // A scaled element (a pulse, a pop) shows its text scaled: it is laid out
    // and rendered at its own size, so a size swinging every frame neither
    // lays it out again nor opens the font at new sizes.
    const float scale = std::abs(layout.frame.scale.y);
    // Also guards the divisions by scale below.
    if (scale <= 0) return;
    // A box 300 pixels wide at scale 1.5 and one 200 wide at scale 1 both ask for 200, so the
    // cached fit survives a pulse.
    const TextFit& fit = Fit(context.device.Text(), {box.width / scale, box.height / scale}, context.canvas.Scale());
    if (cache_.slots.size() != fit.lines.size()) cache_.slots.resize(fit.lines.size());

    const Vec2 shown = fit.size * scale;
    float top = box.y;  // device pixels, y down
    if (vAlign == UiVAlign::Middle) top += (box.height - shown.y) * 0.5f;
    if (vAlign == UiVAlign::Bottom) top += box.height - shown.y;
    float x = box.x;
    if (hAlign == UiHAlign::Center) x += box.width * 0.5f;
    if (hAlign == UiHAlign::Right) x += box.width;
    for (size_t i = 0; i < fit.lines.size(); ++i) {
        // The anchor is the middle of the line's height: with a line height of 40 at scale 1, the
        // first two lines sit 20 and 60 below top.
        Vec2 anchor{x, top + fit.lineHeight * scale * (float(i) + 0.5f)};
        context.device.DrawText(cache_.slots[i], fit.lines[i], fit.pixelSize, anchor, color, DeviceAlign(hAlign),
                                scale);
    }
}

}  // namespace volley::platform
