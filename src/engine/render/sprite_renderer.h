#pragma once

#include <string>

#include "engine/render/world_drawable.h"
#include "platform/render/picture.h"
#include "platform/render/picture_name.h"

namespace volley::platform {

// Draws one picture at its object, tinted. The picture is one world unit
// high and as wide as its shape, times the object's world scale.
class SpriteRenderer : public Behaviour<SpriteRenderer, WorldDrawable> {
public:
    // A picture set directly wins over one named; a name is looked up in
    // the installed library (see Pictures) every time it is drawn, so it
    // may change at any time.
    const Picture* picture = nullptr;
    PictureName pictureName;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // The picture is drawn this many times its size about the object's
    // centre: a picture with a glow painted around its shape shows the shape
    // where the plain one would. The size below stays the shape's.
    float spread = 1.f;

    // The picture this renderer shows now, or null.
    const Picture* Resolved() const;
    // Picture width ÷ height (1 without a picture).
    float PictureAspect() const;
    // Size in world units: (aspect, 1) times the object's world scale.
    Vec2 WorldSize() const;

    void Draw(DrawContext& context) override;
    bool CoversOpaquely(const DrawContext& context, const RectPx& area) const override;
};

}  // namespace volley::platform
