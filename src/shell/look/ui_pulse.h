#pragma once

#include "engine/component.h"

namespace volley::shell {

// Keeps an interface picture alive: it breathes in size and brightness and
// may turn slowly. Panels that freeze the game show it, so it runs on real
// time.
class UiPulse : public platform::Behaviour<UiPulse> {
public:
    float period = 1.6f;        // seconds per breath
    float swell = 0.08f;        // scale swings by this much either way
    float glow = 0.25f;         // the picture's opacity swings by this share
    float degreesPerSecond = 0;

    void OnEnable() override;
    void OnFrame() override;

private:
    void Show();

    float time_ = 0;
    float baseAlpha_ = -1;  // the picture's own opacity, read once
};

}  // namespace volley::shell
