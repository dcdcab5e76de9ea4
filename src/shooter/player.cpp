#include "shooter/player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battlefield/game_manager.h"
#include "economy/play_record.h"
#include "economy/statistics.h"
#include "engine/game_api.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/ui/ui_interface.h"
#include "shooter/ball.h"

namespace volley {
namespace {

using platform::ObjectRef;
using platform::Vec2;

constexpr float kRadToDeg = 57.29578f;

struct AspectBand {
    float maxAspect;  // this band covers aspects up to and including this
    int32_t percent;
};

// Taller screens have more room above the bottom controls, so their band is thinner.
constexpr std::array<AspectBand, 5> kBands{{{1.67f, 30}, {1.78f, 29}, {2.0f, 28}, {2.1f, 27}, {2.2f, 26}}};
constexpr int32_t kTallestBandPercent = 25;

}  // namespace

int32_t Player::NoSteerBandPercent(float aspect) {
    for (const AspectBand& band : kBands) {
        if (aspect <= band.maxAspect) return band.percent;
    }
    return kTallestBandPercent;
}

int32_t Player::NoSteerLimitPixels(platform::ScreenSize screen) {
    return (screen.height / 100) * NoSteerBandPercent(screen.Aspect());
}

void Player::OnStart() {
    difference = {0, 1};
    ballPool.clear();
    ballRoom_ = 0;
}

void Player::OnFrame() {
    ballReturnTimer += platform::Time::DeltaTime();
    Rotate();
    Shoot();
}

void Player::Rotate() {
    const platform::PointerState& pointer = platform::Pointer::State();
    const float limit = static_cast<float>(NoSteerLimitPixels(platform::Pointer::Screen()));
    // The first touch is the pointer here, so a touch landing on the
    // interface is turned away by this test too; the band is asked first, as
    // it costs nothing.
    if (!pointer.held || pointer.position.y <= limit || platform::IsOverInterface(pointer.position)) {
        ShowGuide(false);
        trajectoryTimer = 0;
        return;
    }
    // The frame a touch lands counts no time.
    const bool touchJustBegan = pointer.touchCount > 0 && pointer.firstTouchBegan;
    if (!touchJustBegan) trajectoryTimer += platform::Time::DeltaTime();
    if (trajectoryTimer <= kSteerDelay || isBlockTapped) return;
    ShowGuide(true);
    AimAt(pointer.position);
}

void Player::AimAt(Vec2 pointerPixels) {
    auto camera = platform::Camera2D::Main();
    if (!camera) return;
    Vec2 target = camera->ScreenToWorld(pointerPixels);
    difference = (target - Object().WorldPosition().xy()).Normalized();
    // Only the drawn barrel stops at the limit; balls keep the true direction.
    float angle = std::atan2(difference.y, difference.x) * kRadToDeg - 90.f;
    Object().SetWorldRotation(std::clamp(angle, -kMaxDrawnAngle, kMaxDrawnAngle));
}

void Player::ShowGuide(bool shown) {
    if (trajectories) trajectories->SetActive(shown);
}

void Player::Shoot() {
    if (GameManager::_instance && GameManager::_instance->isPaused) return;
    shooterTimer += platform::Time::DeltaTime();
    const Statistics& statistics = *Statistics::_instance;
    if (shooterTimer < 1.f / statistics.fireRate) return;
    if (ballsInGame >= statistics.maxBallNum) {
        PlayRecord::OfThisRun().secondsHeldBack += platform::Time::DeltaTime();
        return;
    }
    shooterTimer = 0;
    Launch(GetBallFromPool());
    ++ballsInGame;
}

void Player::Launch(ObjectRef ball) {
    const Statistics& statistics = *Statistics::_instance;
    ball->SetActive(true);
    ball->SetWorldPosition(fireTransform->WorldPosition());
    ball->SetWorldRotation(Object().WorldRotation());
    ball->SetLocalScale({kBallScale, kBallScale, kBallScale});
    // The ball keeps this damage for its whole flight.
    ball->GetComponent<Ball>()->damage = statistics.ballDamage;
    ball->GetComponent<platform::Rigidbody2D>()->SetVelocity(difference * statistics.ballSpeed);
}

ObjectRef Player::GetBallFromPool() {
    for (const ObjectRef& ball : ballPool) {
        if (ball && !ball->ActiveSelf()) return ball;
    }
    MakeRoomForBalls();
    ObjectRef made = platform::Instantiate(ballTemplate);
    ballPool.push_back(made);
    return made;
}

// Room for as many balls as may be in play is set aside the first time the
// pool must grow past it (after a new fire limit), so the pool filling up
// over the next seconds of play does not ask the heap for every new ball.
void Player::MakeRoomForBalls() {
    const auto wanted = static_cast<std::size_t>(std::max(Statistics::_instance->maxBallNum, 1));
    ballRoom_ = std::max(ballRoom_, ballPool.size());
    if (wanted <= ballRoom_) return;
    ballTemplate->GetWorld().Reserve(ballTemplate, wanted - ballRoom_);
    ballPool.reserve(wanted);
    ballRoom_ = wanted;
}

void Player::BallsReturn() {
    if (ballReturnTimer < kRecallInterval) return;
    ballReturnTimer = 0;
    const Vec2 muzzle = fireTransform->WorldPosition().xy();
    for (const auto& ball : platform::FindObjectsOf<Ball>()) {
        Vec2 towardsMuzzle = (muzzle - ball->Object().WorldPosition().xy()).Normalized();
        ball->Recall(towardsMuzzle * kRecallSpeed);
    }
}

}  // namespace volley
