#pragma once

#include <optional>

#include "engine/component.h"
#include "platform/input/pointer_state.h"
#include "platform/math_types.h"

namespace volley::platform {

class World;

// How one frame maps world units to output pixels (origin top-left, y down).
struct WorldView {
    Vec2 center;               // world point at the middle of the output
    float pixelsPerUnit = 1;
    Vec2 outputPx;

    Vec2 ToPixels(Vec2 world) const {
        return {outputPx.x * 0.5f + (world.x - center.x) * pixelsPerUnit,
                outputPx.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    float ToPixels(float units) const { return units * pixelsPerUnit; }
};

// The orthographic world camera. It looks along +z from its object's
// position; what it sees is 2 × orthographicSize units high and as wide as
// the screen's shape allows.
class Camera2D : public Behaviour<Camera2D> {
public:
    // World heights, bottom to top.
    struct HeightSpan {
        float bottom = 0, top = 0;
    };

    float orthographicSize = 5;  // half the visible height, in world units
    Color backgroundColor = Color::FromBytes(10, 16, 38);
    // When set, the world shows only between these heights, across the whole
    // width; above and below, the screen is plain outsideColor (what the
    // interface's bands lie on). Nothing beyond costs any drawing.
    std::optional<HeightSpan> shownHeights;
    Color outsideColor = Color::FromBytes(10, 16, 38);

    // The camera the game draws with and converts pointer positions by: the
    // first switched-on camera tagged "MainCamera", else the first one
    // switched on; empty when there is none. Of the running engine's world,
    // or of the world named.
    static Ref<Camera2D> Main();
    static Ref<Camera2D> Main(World& world);

    // Width ÷ height of the screen (Pointer::Screen()).
    float Aspect() const;
    static float Aspect(ScreenSize screen);

    // Pixels are counted from the bottom-left corner of the screen, as the
    // pointer reports them.
    Vec2 ScreenToWorld(Vec2 pixelsFromBottomLeft) const { return ScreenToWorld(pixelsFromBottomLeft, Pointer::Screen()); }
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen(world, Pointer::Screen()); }
    Vec2 ScreenToWorld(Vec2 pixelsFromBottomLeft, ScreenSize screen) const;
    Vec2 WorldToScreen(Vec2 world, ScreenSize screen) const;

    // The mapping for drawing into an output of this many pixels.
    WorldView ViewFor(Vec2 outputPx) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 Center() const;
};

}  // namespace volley::platform
