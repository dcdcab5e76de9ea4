/*
 * Polls the ads manager every frame and repaints an advert button only when its readiness changes.
 * ShowAdvertWaiting builds the ring and hands the button, ready colour and marks to the component;
 * OnFrame then compares the current answer with shown_ and passes a change to Show. Without an
 * AdsManager the button counts as not ready, so it shows the waiting look.
 */
#include "shell/look/advert_wait_look.h"

#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_button.h"
#include "services/ads_manager.h"
#include "shell/look/hud_kit.h"
#include "shell/look/ui_pulse.h"

namespace volley::shell {
namespace {

using platform::Color;
using namespace platform::ui_anchor;

// The ready colour with most of its colour drained toward the card's navy.
Color Dulled(Color color) {
    const Color towards = hud::kControl;
    constexpr float kKept = 0.35f;
    // A red of 1.0 over the control's 0.12 becomes 0.12 + 0.88 * 0.35, about 0.43; alpha is kept.
    return {towards.r + (color.r - towards.r) * kKept, towards.g + (color.g - towards.g) * kKept,
            towards.b + (color.b - towards.b) * kKept, color.a};
}

bool AnyAdvertReady() { return AdsManager::THIS && AdsManager::THIS->AnyRewardedReady(); }

}  // namespace

void AdvertWaitLook::OnEnable() {
    // -1 equals neither 0 nor 1, so the look is applied afresh at each switching on.
    shown_ = -1;
    OnFrame();
}

void AdvertWaitLook::OnFrame() {
    const bool ready = AnyAdvertReady();
    if (shown_ == static_cast<int>(ready)) return;
    Show(ready);
}

void AdvertWaitLook::Show(bool ready) {
    shown_ = static_cast<int>(ready);
    if (button) button->SetNormalColor(ready ? readyColor : Dulled(readyColor));
    if (playMark) playMark->SetActive(ready);
    if (spinner) spinner->SetActive(!ready);
}

void ShowAdvertWaiting(platform::UiBuilder& ui, platform::ObjectRef button, Color readyColor,
                       platform::ObjectRef playMark, float markSize) {
    const platform::UiPlace place = playMark ? platform::UiPlace::At(kLeft, {26, 0}, {markSize, markSize})
                                             : platform::UiPlace::At(kLeft, {30, 0}, {markSize, markSize});
    platform::ObjectRef spinner =
        hud::Decoration(ui, button, place, {1, 1, 1, 0.8f}, platform::picture_names::kRing)->ObjectHandle();
    spinner->SetName("Waiting");
    auto breath = spinner->AddComponent<UiPulse>();
    breath->period = 1.f;
    breath->swell = 0.16f;
    // The ring's alpha falls from 0.8 at its largest to 0.8 * 0.4 = 0.32 at its smallest.
    breath->glow = 0.6f;
    spinner->SetActive(false);
    auto look = button->AddComponent<AdvertWaitLook>();
    look->button = button->GetComponent<platform::UiButton>();
    look->readyColor = readyColor;
    look->playMark = playMark;
    look->spinner = spinner;
}

}  // namespace volley::shell
