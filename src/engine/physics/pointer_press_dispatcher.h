#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/physics/collider_2d.h"
#include "platform/input/pointer_state.h"

namespace volley::platform {

class PhysicsWorld;

// Presses on objects: when the pointer goes down away from the interface,
// the collider drawn on top under it gets OnPress on its object's enabled
// components; once it moves off that collider, or lets go, the same object
// gets OnPointerLeave, once. Runs as the engine's input step.
class PointerPressDispatcher : public InputSystem {
public:
    // Pointer pixels (from the bottom-left) to world units.
    using ScreenToWorld = std::function<Vec2(Vec2 screenPixels)>;
    // Whether an interface element lies under the pointer.
    using InterfaceHitTest = std::function<bool(Vec2 screenPixels)>;

    // Without a camera: the designed view, 10 units high, centred on the
    // origin and scaled to the screen's height.
    static Vec2 DesignedViewToWorld(Vec2 screenPixels);

    explicit PointerPressDispatcher(PhysicsWorld& physics, ScreenToWorld toWorld = DesignedViewToWorld,
                                    InterfaceHitTest overInterface = {});

    void DispatchFrameInput() override;

    // Whether this frame's press landed on an interface element.
    bool IsOverInterface() const { return isOverInterface_; }
    // The collider pressed and not yet left; empty when none.
    Ref<Collider2D> Pressed() const { return pressed_; }

private:
    void Press(Vec2 worldPoint);
    bool StillOn(const PointerState& pointer, Vec2 worldPoint) const;
    void EndPress();

    PhysicsWorld& physics_;
    ScreenToWorld toWorld_;
    InterfaceHitTest overInterface_;
    bool isOverInterface_ = false;
    Ref<Collider2D> pressed_;
};

}  // namespace volley::platform
