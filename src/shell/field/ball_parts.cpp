/*
 * Puts the halo and the physics parts on a ball object that already exists; the two calls don't
 * depend on each other.
 */
#include "shell/field/ball_parts.h"

#include <cstdint>

#include "engine/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "platform/render/picture_painter.h"
#include "shell/look/look.h"

namespace volley::shell {

using namespace platform;

namespace {
constexpr uint16_t kBallCategory = 0x0002;
}  // namespace

void AddBallGlow(World& world, ObjectRef ball) {
    ObjectRef glow = world.CreateObject("Glow", ball);
    glow->SetLocalPosition({0, 0, 0.1f});
    // In the ball's own units, so the halo stays three times the ball's size when the ball is
    // scaled.
    glow->SetLocalScale({3, 3, 1});
    Ref<SpriteRenderer> sprite = glow->AddComponent<SpriteRenderer>();
    sprite->pictureName = picture_names::kGlow;
    sprite->color = look::kBallGlow;
    sprite->sortingOrder = look::kBalls - 1;
}

void AddBallBody(ObjectRef ball) {
    Ref<Rigidbody2D> body = ball->AddComponent<Rigidbody2D>();
    body->SetBullet(true);
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    Ref<CircleCollider2D> shape = ball->AddComponent<CircleCollider2D>();
    shape->SetRadius(0.5f);
    shape->SetBounciness(1);
    shape->SetFriction(0);
    // The mask is every bit but the ball's own: 0xFFFF without 0x0002 is 0xFFFD. Clearing the bit
    // is what lets balls overlap. The cast is needed because ~ widens the value to int.
    shape->SetFilter({kBallCategory, static_cast<uint16_t>(0xFFFF & ~kBallCategory)});
}

}  // namespace volley::shell
