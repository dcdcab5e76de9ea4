#pragma once

#include "platform/engine/component.h"

namespace volley::shell {

// A streak behind a ball: the line drawer on the same object is drawn from
// the ball back along its flight, longer the faster it flies.
class BallTrail : public platform::Behaviour<BallTrail> {
public:
    float secondsBehind = 0.06f;  // the streak covers this much of the flight
    float maxLength = 1.2f;

    void OnLateFrame() override;
};

}  // namespace volley::shell
