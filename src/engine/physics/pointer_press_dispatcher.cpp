#include "engine/physics/pointer_press_dispatcher.h"

#include "engine/detail/moment_guard.h"
#include "engine/game_object.h"
#include "engine/physics/physics_world.h"

namespace volley::platform {
namespace {

constexpr float kDesignedHalfHeight = 5;

template <class Moment>
void TellObject(GameObject& object, Moment moment) {
    size_t count = object.Components().size();
    for (size_t i = 0; i < count && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsActiveAndEnabled()) RunMoment(component, moment);
    }
}

}  // namespace

Vec2 PointerPressDispatcher::DesignedViewToWorld(Vec2 screenPixels) {
    const ScreenSize& screen = Pointer::Screen();
    float unitsPerPixel = 2 * kDesignedHalfHeight / static_cast<float>(screen.height);
    return {(screenPixels.x - 0.5f * static_cast<float>(screen.width)) * unitsPerPixel,
            (screenPixels.y - 0.5f * static_cast<float>(screen.height)) * unitsPerPixel};
}

PointerPressDispatcher::PointerPressDispatcher(PhysicsWorld& physics, ScreenToWorld toWorld,
                                               InterfaceHitTest overInterface)
    : physics_(physics), toWorld_(std::move(toWorld)), overInterface_(std::move(overInterface)) {
    if (!toWorld_) toWorld_ = DesignedViewToWorld;
}

void PointerPressDispatcher::DispatchFrameInput() {
    const PointerState& pointer = Pointer::State();
    // The interface is asked only when a press needs routing: walking every
    // canvas each frame costs more than the rest of the input step.
    isOverInterface_ = pointer.pressedThisFrame && overInterface_ && overInterface_(pointer.position);
    if (!pointer.pressedThisFrame && !pressed_) return;
    Vec2 worldPoint = toWorld_(pointer.position);
    if (pointer.pressedThisFrame) {
        EndPress();
        if (!isOverInterface_) Press(worldPoint);
    }
    // Checked in the frame of the press too: down and up within one frame
    // ends the press at once.
    if (pressed_ && !StillOn(pointer, worldPoint)) EndPress();
}

void PointerPressDispatcher::Press(Vec2 worldPoint) {
    Ref<Collider2D> top = physics_.TopColliderAt(worldPoint);
    if (!top) return;
    pressed_ = top;
    TellObject(top->Object(), [](Component& component) { component.OnPress(); });
}

bool PointerPressDispatcher::StillOn(const PointerState& pointer, Vec2 worldPoint) const {
    return pointer.held && !pointer.releasedThisFrame && pressed_->OverlapPoint(worldPoint);
}

void PointerPressDispatcher::EndPress() {
    Ref<Collider2D> left = pressed_;
    pressed_ = {};
    // A collider destroyed meanwhile has nobody left to tell.
    if (left) TellObject(left->Object(), [](Component& component) { component.OnPointerLeave(); });
}

}  // namespace volley::platform
