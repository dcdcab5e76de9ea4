#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_control.h"
#include "engine/ui/ui_image.h"

namespace volley::platform {

// A button bound to an operation. Like a phone button it fires when the press
// is released over the same button, not when it goes down and not when the
// finger slides off first. While held (and over it) its image darkens and the
// button shrinks a little; while not interactable its image dims. Its look
// tints its own image, so the image colour (orange or gray for buying) stays
// the scene's to set.
class UiButton : public Behaviour<UiButton, UiControl> {
public:
    std::function<void()> onClick;
    // The button's stable name ("panel.thing") for scripts and --dump-state.
    std::string id;
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    float pressedScale = 0.95f;

    // More operations to run on a click, after onClick, in the order added.
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    // The image on the button's own object, whose colour is the button's normal look.
    Ref<UiImage> TargetImage() const;
    Color NormalColor() const;
    void SetNormalColor(Color color);

    bool IsPressed() const { return hold_.pressed && hold_.over; }
    Color LookTint() const;
    float LookScale() const { return IsPressed() ? pressedScale : 1.f; }

    // Runs the bound operations, as a click does.
    void Click();

    void PointerDown(Vec2 screenPx) override;
    void PointerDrag(Vec2 screenPx, bool overSelf) override;
    void PointerUp(Vec2 screenPx, bool overSelf) override;
    void PointerCancel() override { hold_ = {}; }
    bool HoldChangesInterface() const override { return false; }
    void OnDisable() override { hold_ = {}; }

private:
    // A cloned button is not held.
    struct Hold {
        bool pressed = false;
        bool over = false;
        Hold() = default;
        Hold(const Hold&) {}
        Hold& operator=(const Hold&) = default;
    };
    std::vector<std::function<void()>> listeners_;
    Hold hold_;
};

}  // namespace volley::platform
