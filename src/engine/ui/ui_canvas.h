#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/ui/detail/ui_input_dispatcher.h"
#include "engine/ui/ui_layout.h"
#include "platform/input/pointer_state.h"
#include "platform/render/render_device.h"

namespace volley::platform {

class PictureLibrary;
class UiCanvas;

// The top-most element under a point, and the canvas it belongs to.
struct UiHit {
    ObjectRef element;
    Ref<UiCanvas> canvas;

    explicit operator bool() const { return static_cast<bool>(element); }
};

// The root of an interface tree, drawn over the world. Layout is designed on
// a 1080 x 1920 canvas and scaled to the screen width, so a taller screen gets
// more room at the top and bottom and a wider one less. Objects under the
// canvas draw in tree order, depth first; the canvas also routes the pointer
// to its buttons and sliders every frame.
class UiCanvas : public Behaviour<UiCanvas> {
public:
    using ListedAs = UiCanvas;  // the interface finds its canvases without a search
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    // Canvases draw from low to high order; equal orders keep their order of making.
    int sortOrder = 0;

    // The screen this canvas fills: the pointer's screen unless set here.
    ScreenSize Screen() const { return screen_.value_or(Pointer::Screen()); }
    void SetScreen(ScreenSize screen) { screen_ = screen; }

    // Screen pixels per canvas unit.
    float Scale() const;
    // The canvas in its own units: 1080 wide, as tall as the screen shape allows.
    Vec2 Size() const;
    UiLayout RootLayout() const;

    Vec2 CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * Scale(); }
    // Pixels from the bottom left, like pointer positions.
    UiBox ToScreen(const UiBox& canvasBox) const;
    // Pixels from the top left, as the render device draws.
    RectPx ToDevice(const UiBox& canvasBox) const;
    Vec2 ToDevice(Vec2 canvasPoint) const;

    void Draw(RenderDevice& device, const PictureLibrary* pictures = nullptr) const;

    UiInputDispatcher& Input() { return input_; }

    void OnFrame() override;
    void OnDisable() override;

private:
    std::optional<ScreenSize> screen_;
    UiInputDispatcher input_;
};

}  // namespace volley::platform
