#pragma once

#include <string>

#include "platform/render/render_device.h"
#include "platform/render/text_cache.h"
#include "platform/render/world_drawable.h"

namespace volley::platform {

// Text standing in the world, such as the hit points on a block. Its image
// is rendered again only when the text or its pixel size changes.
class TextMesh : public Behaviour<TextMesh, WorldDrawable> {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 0.5f;  // em height in world units, before the object's scale
    TextAlign alignment = TextAlign::Center;

    TextMesh() = default;
    // A copy takes the settings; its image is rendered for it when first drawn.
    TextMesh(const TextMesh& other);

    // Pixel size the text is rendered at in this view.
    int PixelSize(const WorldView& view) const;
    void Draw(DrawContext& context) override;

private:
    TextSlot slot_;
};

}  // namespace volley::platform
