/*
 * Carries a pooled ball from launch to exit and keeps balls in the active skin. Enabling a ball
 * sets its look; each frame then refreshes the skin and sends down a ball that has slowed, and
 * contacts bend flat bounces downwards. The boundary zone switches the ball off and resets it,
 * after which Player may fire it again, since its pool hands out inactive balls.
 */
#include "shooter/ball.h"

#include <cmath>
#include <string>
#include <utility>

#include "battlefield/game_manager.h"
#include "economy/statistics.h"
#include "engine/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "platform/log.h"
#include "rewards/ball_skins.h"
#include "shooter/player.h"
#include "widgets/sound_manager.h"

namespace volley {

namespace {

bool NamesASkin(int32_t id, const BallSkinTable& skins) {
    // An entry with an empty picture name counts as no skin, just like an id out of range.
    return id >= 0 && static_cast<size_t>(id) < skins.size() && !skins[static_cast<size_t>(id)].picture.empty();
}

void WearSkin(platform::GameObject& object, const BallSkin& skin) {
    auto renderer = object.GetComponent<platform::SpriteRenderer>();
    // Runs each frame for each ball, so a sprite already in this skin is left alone.
    if (!renderer || (renderer->pictureName == skin.picture && renderer->color == skin.color)) return;
    renderer->picture = nullptr;
    renderer->pictureName = skin.picture;
    renderer->color = skin.color;
}

}  // namespace

BallSkinTable::BallSkinTable(std::vector<BallSkin> skins)
    : skins_(std::make_shared<const std::vector<BallSkin>>(std::move(skins))) {}

const BallSkin& ActiveBallSkin(const BallSkinTable& skins) {
    // A bad id is logged when it first shows, not once a frame per ball.
    static int32_t reportedId = 0;
    const int32_t id = ball_skins::ActiveId();
    if (NamesASkin(id, skins)) {
        // A good id rearms the log: in a table of three skins, 99, then 2, then 99 again is
        // reported twice.
        reportedId = id;
        return skins[static_cast<size_t>(id)];
    }
    if (id != reportedId) {
        reportedId = id;
        platform::Log::Error("ACTIVE_BALL_ID " + std::to_string(id) + " names no ball skin; the balls wear skin 0");
    }
    return skins[static_cast<size_t>(ball_skins::kStarterSkin)];
}

void ActiveSkinSprite::Show() {
    if (!ballSkinSprites.empty()) WearSkin(Object(), ActiveBallSkin(ballSkinSprites));
}

void Ball::OnStart() { rb = Object().GetComponent<platform::Rigidbody2D>(); }

void Ball::OnEnable() {
    ShowActiveSkin();
    if (GameManager::_instance && GameManager::_instance->boostTime > kBoosterTrailBoost && trailBooster) {
        trailBooster->SetActive(true);
    }
}

void Ball::OnFrame() {
    ShowActiveSkin();
    SendDownIfSlow();
}

void Ball::ShowActiveSkin() {
    if (!ballSkinSprites.empty()) WearSkin(Object(), ActiveBallSkin(ballSkinSprites));
}

void Ball::SendDownIfSlow() {
    platform::Vec2 velocity = Body().Velocity();
    // Both axes must be slow: (3, -4) becomes (0, -ballSpeed), while (0, 5) is left as it is.
    if (std::abs(velocity.y) < kSlowSpeed && std::abs(velocity.x) < kSlowSpeed) {
        Body().SetVelocity({0, -Statistics::_instance->ballSpeed});
    }
}

void Ball::OnContactBegin(const platform::Contact& contact) {
    // The bounce has been applied already; a flat one would cross the field forever.
    platform::Vec2 velocity = Body().Velocity();
    if (velocity.y > -kFlatBounceSpeed && velocity.y < kFlatBounceSpeed) {
        // One push takes the ball out of the flat range: a vertical speed of 0.5 becomes -1.5 and
        // -0.5 becomes -2.5, while the sideways speed is kept.
        Body().SetVelocity(velocity + platform::Vec2{0, -kFlatBouncePush});
    }
    if (contact.otherTag == "Block" && SoundManager::_instance && SoundManager::_instance->hasSound && music) {
        SoundManager::_instance->Play(*music);
    }
}

void Ball::OnZoneEnter(const platform::Contact& contact) {
    if (contact.otherTag == "Boundary") LeavePlay();
}

void Ball::LeavePlay() {
    // Two zone entries in one step must not count the ball out twice.
    if (!Object().ActiveSelf()) return;
    Object().SetActive(false);
    ResetBall();
    // Frees a place under the fire limit, as Player::Shoot holds back while this count reaches
    // maxBallNum.
    if (Player::_instance) Player::_instance->ballsInGame -= 1;
}

void Ball::ResetBall() {
    if (trail) trail->SetActive(false);
    if (trailBooster) trailBooster->SetActive(false);
    // Undoes Recall before the ball is fired again; otherwise it would still fall and pass through
    // the blocks.
    Shape().SetTrigger(false);
    Body().SetGravityScale(0);
}

void Ball::Recall(platform::Vec2 velocity) {
    Shape().SetTrigger(true);
    Body().SetGravityScale(1);
    Body().SetVelocity(velocity);
    if (trail) trail->SetActive(true);
}

// A ball fired in the frame it was made has not started yet.
platform::Rigidbody2D& Ball::Body() {
    if (!rb) rb = Object().GetComponent<platform::Rigidbody2D>();
    return *rb;
}

platform::Collider2D& Ball::Shape() { return *Object().GetComponent<platform::Collider2D>(); }

}  // namespace volley
