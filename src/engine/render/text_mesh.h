#pragma once

#include <functional>
#include <string>

#include "engine/render/world_drawable.h"
#include "platform/render/render_device.h"
#include "platform/render/text_cache.h"

namespace volley::platform {

// How a text stands in the room it is given: shrunk by `shrink` (at most 1)
// with its centre moved by `shift`, both in its object's units.
struct TextPlace {
    float shrink = 1;
    Vec2 shift;
};
// The room a text may stand in: told the size, in its object's units, of the
// box the upright text covers in its object's frame, says how it stands there.
using TextRoom = std::function<TextPlace(Vec2 size)>;

// A text as drawn: its pixel size and where its centre goes, in world units
// from its object's position.
struct TextStand {
    int pixelSize = 0;
    Vec2 shift;
};

// Text standing in the world, such as the hit points on a block. Its image
// is rendered again when the text changes, or when its pixel size has
// settled at a new one; while the size swings (a block's hit pulse, a pop)
// the image it has is drawn scaled, so a swing opens no new font sizes.
class TextMesh : public Behaviour<TextMesh, WorldDrawable> {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 0.5f;  // em height in world units, before the object's scale
    TextAlign alignment = TextAlign::Center;
    // Without a room the text stands at fontSize, however wide; with one it
    // shrinks only as much as the room asks.
    TextRoom room;

    // How long a new size must hold before the text is rendered at it.
    static constexpr double kSettleSeconds = 0.3;

    TextMesh() = default;
    // A copy takes the settings; its image is rendered for it when first drawn.
    TextMesh(const TextMesh& other);

    // Pixel size the text stands at in this view.
    int PixelSize(const WorldView& view) const;
    // Pixel size and place it is drawn at in this view, fitted to its room.
    TextStand Stand(const WorldView& view, TextCache& fonts);
    // Pixel size its image is rendered at (0 before the first draw).
    int RenderedSize() const { return renderedSize_; }
    void Draw(DrawContext& context) override;

private:
    // The size to render at when the text stands at `wanted` now.
    int SizeToRender(int wanted, double now);

    // What a fit depends on besides the text and its size.
    struct TextFrame {
        float pixelsPerUnit = 0;
        Vec2 scale;
        float turnDeg = 0;
        bool operator==(const TextFrame& o) const {
            return pixelsPerUnit == o.pixelsPerUnit && scale.x == o.scale.x && scale.y == o.scale.y &&
                   turnDeg == o.turnDeg;
        }
    };
    TextStand Fit(int wanted, TextCache& fonts, const TextFrame& frame) const;

    TextSlot slot_;
    // The last fit, kept while text, size and scale stay: measuring costs.
    std::string fittedText_;
    int fittedWanted_ = 0;
    TextFrame fittedFrame_;
    TextStand fitted_;
    int renderedSize_ = 0;
    int heldSize_ = 0;         // the size asked for last, and since when
    double heldSince_ = 0;
};

}  // namespace volley::platform
