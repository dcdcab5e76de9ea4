#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "platform/math_types.h"

namespace volley::platform {
class UiBuilder;
class UiButton;
}  // namespace volley::platform

namespace volley::shell {

// An advert button looks waiting while no advert service has one ready: its
// colour dulls and a ring breathes where its play mark was. It stays pressable,
// so a press still says why nothing plays.
class AdvertWaitLook : public platform::Behaviour<AdvertWaitLook> {
public:
    platform::Ref<platform::UiButton> button;
    platform::Color readyColor;
    platform::ObjectRef playMark;  // may be absent
    platform::ObjectRef spinner;
    void MapHandles(const platform::CloneMap& map) override { map(button, playMark, spinner); }

    void OnEnable() override;
    void OnFrame() override;

private:
    void Show(bool ready);

    int shown_ = -1;  // -1 before the first look, else whether it looked ready
};

// Puts the waiting look on `button`, its ring `markSize` across at the left
// end, where the play mark is when there is one.
void ShowAdvertWaiting(platform::UiBuilder& ui, platform::ObjectRef button, platform::Color readyColor,
                       platform::ObjectRef playMark, float markSize);

}  // namespace volley::shell
