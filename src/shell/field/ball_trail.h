#pragma once

#include "engine/component.h"
#include "engine/render/world_drawable.h"

namespace volley::shell {

// A streak behind a ball, in the colour of its skin: it starts under the ball
// where the ball is drawn this frame and runs back along its flight, longer the
// faster it flies, narrowing and fading to nothing at its tail.
class BallTrail : public platform::Behaviour<BallTrail, platform::WorldDrawable> {
public:
    float secondsBehind = 0.06f;  // the streak covers this much of the flight
    float maxLength = 1.2f;
    float headWidth = 0.7f;       // at the ball, of the ball's drawn width
    float tailWidth = 0.1f;
    float headAlpha = 0.5f;       // the tail fades to nothing

    void Draw(platform::DrawContext& context) override;
};

// What a ball's trail is tinted: a skin's own colour, or the tint of a plain ball.
platform::Color TrailColourOf(const platform::GameObject& ball);

}  // namespace volley::shell
