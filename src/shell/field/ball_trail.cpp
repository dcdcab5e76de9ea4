/*
 * Draws one tapered streak per frame behind the parent ball. Direction and length come from the
 * parent's body, position and width from its drawn pose, and the colour from its sprite, so a skin
 * change shows at the next draw. The component keeps no state between frames.
 */
#include "shell/field/ball_trail.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "platform/render/picture_painter.h"
#include "platform/render/render_device.h"

namespace volley::shell {

namespace names = platform::picture_names;

platform::Color TrailColourOf(const platform::GameObject& ball) {
    auto sprite = ball.GetComponent<platform::SpriteRenderer>();
    if (!sprite) return platform::Color::White();
    // The two tables share an index: a picture found at i takes the hue at i. Any other picture
    // falls back to the sprite's tint.
    for (size_t i = 0; i < names::kBallSkins.size(); ++i) {
        if (sprite->pictureName == names::kBallSkins[i]) return names::kBallSkinHues[i];
    }
    return sprite->color;
}

void BallTrail::Draw(platform::DrawContext& context) {
    platform::ObjectRef ball = Object().Parent();
    if (!ball || headAlpha <= 0) return;
    auto body = ball->GetComponent<platform::Rigidbody2D>();
    const platform::Vec2 velocity = body ? body->Velocity() : platform::Vec2{};
    // With the default 0.06 s, a speed of 10 gives 0.6 units, and from 20 upwards the length stays
    // at 1.2.
    const float length = std::min(velocity.Length() * secondsBehind, maxLength);
    // A ball at rest or without a body ends here, before a direction is taken from a zero
    // velocity.
    if (length <= 0) return;
    // From where the ball is drawn, not where its body is: the streak never runs ahead of it.
    const platform::DrawPose pose = context.PoseOf(*ball);
    const platform::Vec2 head = pose.position;
    const platform::Vec2 tail = head - velocity.Normalized() * length;
    const float drawnWidth = context.view.ToPixels(std::abs(pose.scale.x));
    const platform::Color colour = TrailColourOf(*ball);
    context.device.DrawTaper(context.view.ToPixels(head), context.view.ToPixels(tail), drawnWidth * headWidth,
                             drawnWidth * tailWidth, {colour.r, colour.g, colour.b, headAlpha},
                             {colour.r, colour.g, colour.b, 0});
}

}  // namespace volley::shell
