/*
 * Each late frame, stretches the line on this object from its parent's position back against the
 * parent's velocity, changing nothing when either is missing.
 */
#include "shell/ball_trail.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_drawer.h"

namespace volley::shell {

void BallTrail::OnLateFrame() {
    auto line = Object().GetComponent<platform::LineDrawer>();
    platform::ObjectRef ball = Object().Parent();
    if (!line || !ball) return;
    auto body = ball->GetComponent<platform::Rigidbody2D>();
    const platform::Vec2 at = ball->WorldPosition().xy();
    const platform::Vec2 velocity = body ? body->Velocity() : platform::Vec2{};
    // With the defaults, speed 10 gives 0.6 and anything from 20 up stays at 1.2; without a body
    // the streak shrinks to nothing.
    const float length = std::min(velocity.Length() * secondsBehind, maxLength);
    line->start = at;
    line->end = at - velocity.Normalized() * length;
}

}  // namespace volley::shell
