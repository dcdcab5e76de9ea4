#pragma once

#include <array>
#include <optional>

#include "engine/component.h"
#include "services/advert_screen.h"

namespace volley::platform {
class UiBuilder;
class UiImage;
class UiText;
class UiRect;
}  // namespace volley::platform

namespace volley::shell {

// The house advert: a full-screen card the game draws itself, a short
// animated promotion of the game's own boosts with a countdown to the reward
// and a close button. It runs on real time (frames in a headless run), so a
// frozen game does not stop it.
class AdvertCard : public platform::Behaviour<AdvertCard>, public services::AdvertScreen {
public:
    // Filled by BuildAdvertCard.
    platform::ObjectRef screen;  // shown only while an advert plays
    platform::Ref<platform::UiText> countdown;
    platform::Ref<platform::UiText> note;
    platform::Ref<platform::UiImage> progress;
    platform::Ref<platform::UiImage> glow;
    platform::Ref<platform::UiRect> page;  // the boost being promoted, slid in and bobbing
    platform::Ref<platform::UiImage> pageIcon;
    platform::Ref<platform::UiText> pageTitle;
    platform::Ref<platform::UiText> pageLine;
    platform::Ref<platform::UiText> sponsor;
    platform::Ref<platform::UiImage> closeButton;
    std::array<platform::Ref<platform::UiRect>, 7> balls;
    void MapHandles(const platform::CloneMap& map) override {
        map(screen, countdown, note, progress, glow, page, pageIcon, pageTitle, pageLine, sponsor, closeButton,
            balls);
    }

    bool Play(services::AdvertPlay play) override;
    bool Playing() const override { return playing_.has_value(); }
    // The close button: ends the advert, earned or not.
    void Close();

    void OnStart() override;
    void OnFrame() override;

    float SecondsShown() const { return seconds_; }

private:
    void Refresh();
    void ShowPage(size_t index, float secondsIntoPage);

    std::optional<services::AdvertPlay> playing_;
    float seconds_ = 0;
    bool earned_ = false;
    static constexpr int kNothingShown = -2;
    int shownLeft_ = kNothingShown;  // the seconds the labels say; -1 once earned
};

// Builds the card on a canvas of its own above every other, under `holder`.
platform::Ref<AdvertCard> BuildAdvertCard(platform::UiBuilder& ui, platform::ObjectRef holder);

}  // namespace volley::shell
