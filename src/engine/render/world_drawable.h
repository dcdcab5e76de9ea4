#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/render/camera_2d.h"
#include "platform/render/mirrored_pictures.h"

namespace volley::platform {

class GameObject;
class RenderDevice;
struct RectPx;

// Where a moving body is drawn this frame: between its last two physics
// steps, so motion looks smooth at any display rate.
struct BodyPose {
    Vec2 position;
    float rotationDeg = 0;
};

// Answers the drawn pose of an object that carries a moving body, or nothing
// for every other object. Set by whoever owns the physics world.
using PoseSource = std::function<std::optional<BodyPose>(const GameObject&, float interpolation)>;

// An object's pose as drawn: its world transform, moved to where its body
// (or the nearest ancestor's body) is drawn this frame.
struct DrawPose {
    Vec2 position;
    float z = 0;
    float rotationDeg = 0;  // counter-clockwise, y up
    Vec3 scale{1, 1, 1};
};

// What a drawable needs to draw itself in one frame.
struct DrawContext {
    RenderDevice& device;
    WorldView view;
    const PoseSource* poses = nullptr;
    float interpolation = 0;
    MirroredPictures* mirrors = nullptr;  // for flipped sprites; drawn unflipped without

    DrawPose PoseOf(const GameObject& object) const;
};

// The order drawables are drawn in: by sorting order, then farther first
// (the camera looks along +z, so a greater z is farther away), then in the
// order they were made.
struct DrawKey {
    int sortingOrder = 0;
    float z = 0;
    uint64_t serial = 0;
};
bool DrawsBefore(const DrawKey& a, const DrawKey& b);

// Something of the world that the world renderer draws: sprites, text,
// particles, lines. A copy (a clone) is a new drawable, made after its original.
class WorldDrawable : public Component {
public:
    using ListedAs = WorldDrawable;  // the renderer finds every drawable without a search
    int sortingOrder = 0;

    WorldDrawable();
    WorldDrawable(const WorldDrawable& other);

    DrawKey Key() const;
    // A clone kept in stock enters play when it is placed: it counts as made then.
    void CountAsMadeNow();
    virtual void Draw(DrawContext& context) = 0;
    // True when this draw alone paints every pixel of area (output pixels)
    // opaquely, so what was there before never shows: the renderer then
    // leaves out the clear under it.
    virtual bool CoversOpaquely(const DrawContext& /*context*/, const RectPx& /*area*/) const { return false; }

private:
    uint64_t serial_;
};

}  // namespace volley::platform
