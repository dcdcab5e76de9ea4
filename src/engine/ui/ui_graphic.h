#pragma once

#include "engine/component.h"
#include "engine/ui/ui_layout.h"
#include "platform/math_types.h"

namespace volley::platform {

class PictureLibrary;
class RenderDevice;
class UiCanvas;
struct RectPx;

// What a graphic needs to draw itself on one canvas.
struct UiDrawContext {
    RenderDevice& device;
    const PictureLibrary* pictures;  // for pictures named in scene data; may be null
    const UiCanvas& canvas;
    Color tint = Color::White();     // a button's pressed or switched-off look on its own image
};

// Something the canvas draws: an image or a text. Drawn in tree order, each
// after its parents, so later siblings cover earlier ones.
class UiGraphic : public Component {
public:
    // Whether the graphic catches presses (and so hides what lies under it).
    bool RaycastTarget() const { return raycastTarget_; }
    // A change is seen by the next hit test, even within the same frame.
    void SetRaycastTarget(bool catches);

    virtual void Draw(UiDrawContext& context, const UiLayout& layout) = 0;

protected:
    bool raycastTarget_ = true;
};

// Multiplies two colours channel by channel.
constexpr Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace volley::platform
