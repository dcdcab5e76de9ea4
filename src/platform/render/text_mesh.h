#pragma once

#include <string>

#include "platform/render/render_device.h"
#include "platform/render/text_cache.h"
#include "platform/render/world_drawable.h"

namespace volley::platform {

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

    // How long a new size must hold before the text is rendered at it.
    static constexpr double kSettleSeconds = 0.3;

    TextMesh() = default;
    // A copy takes the settings; its image is rendered for it when first drawn.
    TextMesh(const TextMesh& other);

    // Pixel size the text stands at in this view.
    int PixelSize(const WorldView& view) const;
    // Pixel size its image is rendered at (0 before the first draw).
    int RenderedSize() const { return renderedSize_; }
    void Draw(DrawContext& context) override;

private:
    // The size to render at when the text stands at `wanted` now.
    int SizeToRender(int wanted, double now);

    TextSlot slot_;
    int renderedSize_ = 0;
    int heldSize_ = 0;         // the size asked for last, and since when
    double heldSince_ = 0;
};

}  // namespace volley::platform
