/*
 * Sizes the canvas from the screen, converts its coordinates to pixels, draws its tree and passes
 * it the pointer state on each frame. Layout is done in canvas units with y upward; the ToDevice
 * calls scale to screen pixels first and then flip y for the device.
 */
#include "engine/ui/ui_canvas.h"

#include "engine/game_object.h"
#include "engine/ui/detail/ui_tree.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_interface.h"
#include "engine/ui/ui_panel.h"

namespace volley::platform {

float UiCanvas::Scale() const {
    ScreenSize screen = Screen();
    // A 540 by 1200 screen gives a scale of 0.5 and so a canvas of 1080 by 2400. Without a width
    // the scale is 1, which keeps Size() from dividing by zero.
    return screen.width > 0 ? float(screen.width) / kReferenceWidth : 1.f;
}

Vec2 UiCanvas::Size() const { return {kReferenceWidth, float(Screen().height) / Scale()}; }

// Qualified because this member hides the free function of the same name.
UiLayout UiCanvas::RootLayout() const { return volley::platform::RootLayout(Size()); }

UiBox UiCanvas::ToScreen(const UiBox& canvasBox) const {
    return {CanvasToScreen(canvasBox.min), CanvasToScreen(canvasBox.max)};
}

RectPx UiCanvas::ToDevice(const UiBox& canvasBox) const {
    const UiBox screen = ToScreen(canvasBox);
    // The box's upper edge becomes its top: on a screen 1920 high, a max.y of 300 gives y = 1620.
    return {screen.min.x, float(Screen().height) - screen.max.y, screen.Width(), screen.Height()};
}

Vec2 UiCanvas::ToDevice(Vec2 canvasPoint) const {
    Vec2 screen = CanvasToScreen(canvasPoint);
    return {screen.x, float(Screen().height) - screen.y};
}

void UiCanvas::Draw(RenderDevice& device, const PictureLibrary* pictures) const {
    UiDrawContext context{device, pictures, *this};
    WalkInterface(*this, UiPass::Draw, [&context](GameObject& object, const UiLayout& layout) {
        Ref<UiButton> button = object.GetComponent<UiButton>();
        // Tints this object's own graphics only; a label or icon on a child object keeps its
        // colours.
        const Color look = button && button->Enabled() ? button->LookTint() : Color::White();
        for (const auto& component : object.Components()) {
            auto* graphic = ComponentAs<UiGraphic>(component.get());
            if (graphic == nullptr || !graphic->Enabled()) continue;
            context.tint = look;
            graphic->Draw(context, layout);
        }
        // Under a panel's dimmed backdrop nothing changes while it holds the game.
        if (Ref<UiPanel> panel = object.GetComponent<UiPanel>(); panel && panel->Enabled()) context.device.FreezeBelow();
    });
}

void UiCanvas::OnFrame() { input_.Dispatch(*this, Pointer::State()); }

void UiCanvas::OnDisable() { input_.Cancel(); }

}  // namespace volley::platform
