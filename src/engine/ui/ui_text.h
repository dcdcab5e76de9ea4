#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/ui/detail/ui_text_fit.h"
#include "engine/ui/ui_graphic.h"
#include "platform/render/text_cache.h"

namespace volley::platform {

enum class UiHAlign { Left, Center, Right };
enum class UiVAlign { Top, Middle, Bottom };

// A label in the game's bold face. The font size is in canvas units, so text
// scales with the screen; long texts ("1.234.567.890") shrink to fit their box
// unless told not to. Line breaks in the text start new lines; with wrap on,
// words also move down to fit the width. The text is rendered again only when
// it or its pixel size changes; a colour change only retints it. Labels let
// presses through unless marked as raycast targets.
class UiText : public Behaviour<UiText, UiGraphic> {
public:
    UiText() { raycastTarget_ = false; }

    std::string text;
    float fontSize = 48;
    Color color = Color::White();
    UiHAlign hAlign = UiHAlign::Center;
    UiVAlign vAlign = UiVAlign::Middle;
    bool autoShrink = true;
    float minFontSize = 12;
    bool wrap = false;
    // A one-line text still too wide at the least size is drawn cut short,
    // ending in an ellipsis, rather than past its box; with `cutBefore` set
    // it is cut only where that character follows (a group mark, so no
    // number is cut mid-group). `text` itself stays whole.
    bool ellipsis = false;
    char cutBefore = 0;

    const std::string& Text() const { return text; }

    // The layout of the last draw, at the label's own size (a scaled element
    // shows it scaled): pixel size after shrinking, and the lines.
    const TextFit& LastFit() const { return cache_.fit; }
    // Lays the text out for a box of `boxPx` on a canvas of `canvasScale`, as drawing does.
    const TextFit& Fit(TextCache& fonts, Vec2 boxPx, float canvasScale);

    void Draw(UiDrawContext& context, const UiLayout& layout) override;
    // Copies made ahead (notes that pop up) come with room for one line each.
    void ReserveCopies(std::size_t copies) const override;

private:
    // What the last layout was made from; a clone lays itself out anew, in
    // the storage of a clone that went, so notes that come and go in play
    // lay out and draw without the heap.
    struct Cache {
        std::string text;
        TextFitRequest request;
        bool valid = false;
        TextFit fit;
        TextFit trial;                // storage for the sizes a fit tries
        std::vector<TextSlot> slots;  // one rendered image per line
        bool copied = false;          // its lists came from the spares, and go back there
        Cache() = default;
        Cache(const Cache&);
        Cache& operator=(const Cache&) = delete;
        ~Cache();
    };
    TextFitRequest RequestFor(Vec2 boxPx, float canvasScale) const;
    void CutToWidth(const TextMeasure& measure, float width);
    Cache cache_;
};

}  // namespace volley::platform
