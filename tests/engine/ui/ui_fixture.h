#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_interface.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "platform/input/pointer_state.h"

namespace volley::platform::testing {

// An engine with one canvas on a chosen screen, and a finger driven frame by frame.
class UiTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit UiTest(ScreenSize screen = {1080, 1920}) : savedScreen_(Pointer::Screen()) {
        Pointer::SetScreen(screen);
        Pointer::Set({});
        canvas = ui.Canvas();
    }
    ~UiTest() override {
        Pointer::Set({});
        Pointer::SetScreen(savedScreen_);
    }

    World& world() { return engine.GetWorld(); }
    UiCanvas& Canvas() const { return *canvas->GetComponent<UiCanvas>(); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
    }

    // Each runs one frame with the pointer as a finger would leave it.
    void Press(Vec2 px) { Step({.held = true, .position = px, .pressedThisFrame = true}); }
    void MoveTo(Vec2 px) { Step({.held = true, .position = px}); }
    void Release(Vec2 px) { Step({.held = false, .position = px, .releasedThisFrame = true}); }
    void Tap(Vec2 px) {
        Press(px);
        Release(px);
    }
    // Down and up within one frame.
    void QuickTap(Vec2 px) {
        Step({.held = false, .position = px, .pressedThisFrame = true, .releasedThisFrame = true});
    }
    // The centre of an element in screen pixels, where a finger would press it.
    static Vec2 CentreOf(ObjectRef element) { return InterfaceScreenBoxOf(*element).Centre(); }

    Engine engine;
    UiBuilder ui{engine.GetWorld()};
    ObjectRef canvas;

private:
    void Step(PointerState state) {
        Pointer::Set(state);
        Frames(1);
        Pointer::Set({.held = state.held, .position = state.position});
    }

    ScreenSize savedScreen_;
};

}  // namespace volley::platform::testing
