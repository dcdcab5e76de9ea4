#pragma once

#include "engine/component.h"

namespace volley::shell {

// Plays the object's particle burst at its first frame instead of when it
// is switched on: a copy is switched on the moment it is cloned, before its
// cloner has moved it into place and tinted it. The tint's colour is kept;
// its opacity becomes the burst's own, since a block hands over the faint
// colour of its glow.
class BurstWhenPlaced : public platform::Behaviour<BurstWhenPlaced> {
public:
    float opacity = 0.85f;

    void OnStart() override;
};

}  // namespace volley::shell
