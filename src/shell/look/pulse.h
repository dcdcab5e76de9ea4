#pragma once

#include "engine/component.h"

namespace volley::shell {

// Makes a mark breathe: the alpha of the sprite, line or world text on the
// same object swings between a share of its own and all of it. Runs on real
// time, so a warning keeps breathing while the game is frozen.
class Pulse : public platform::Behaviour<Pulse> {
public:
    float periodSeconds = 0.9f;
    float lowShare = 0.35f;

    void OnStart() override;
    void OnFrame() override;

private:
    float baseAlpha_ = 1;
};

}  // namespace volley::shell
