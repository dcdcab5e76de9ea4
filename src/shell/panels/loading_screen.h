#pragma once

#include "engine/component.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// The timed splash on the object that carries it: the content it covers is
// switched on at 2.6 s and the splash itself goes at 3.0 s.
class LoadingScreen : public platform::Behaviour<LoadingScreen> {
public:
    platform::ObjectRef game;
    void MapHandles(const platform::CloneMap& map) override { map(game); }

    static constexpr double kRevealSeconds = 2.6;
    static constexpr double kGoneSeconds = 3.0;

    void OnStart() override;

private:
    platform::Routine Splash();
};

// The "LOADING" label: no dot, then one, two and three dots in turn, each
// for 0.2 s, for as long as its object is switched on.
class LoadingTxtController : public platform::Behaviour<LoadingTxtController> {
public:
    platform::Ref<platform::UiText> loadingTxt;
    void MapHandles(const platform::CloneMap& map) override { map(loadingTxt); }

    static constexpr const char* kText = "LOADING";

    void OnStart() override;
    // Shown again after a failed load: the dots start over.
    void OnEnable() override;

private:
    void Begin();
    platform::Routine UpdateLoadingText();
};

}  // namespace volley
