#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/part.h"
#include "platform/input/pointer_state.h"
#include "platform/math_types.h"

namespace volley {

// The shooter at the bottom of the playfield. It fires on its own, one ball
// per fire interval while fewer balls than allowed are in play; the player
// only steers it by holding a finger above the bottom band. Balls come from a
// pool that grows on demand and never shrinks. The recall sends every ball
// in play back to the muzzle.
class Player : public platform::Behaviour<Player> {
public:
    static inline platform::Part<Player> _instance{"Player"};

    platform::ObjectRef ballTemplate;   // carries Ball, a body, a circle collider, tag "Ball"
    platform::ObjectRef fireTransform;  // the muzzle point
    int32_t ballsInGame = 0;
    float shooterTimer = 0;      // game seconds since the last shot
    platform::Vec2 difference;   // direction of fire, unit length, world space
    platform::ObjectRef trajectories;  // the aiming guide
    float trajectoryTimer = 0;   // how long the current press has counted as steering
    bool isBlockTapped = false;  // written by the blocks while a finger is on one
    float ballReturnTimer = 0;   // game seconds since the last recall
    std::vector<platform::ObjectRef> ballPool;  // every ball made, in order of making
    void MapHandles(const platform::CloneMap& map) override {
        map(ballTemplate, fireTransform, trajectories, ballPool);
    }

    static constexpr float kSteerDelay = 0.1f;      // a shorter press never steers
    static constexpr float kMaxDrawnAngle = 75.f;   // the drawn barrel stops here
    static constexpr float kBallScale = 1.f / 6.5f;
    static constexpr float kRecallInterval = 1.f;
    static constexpr float kRecallSpeed = 7.f;

    // The no-steer band at the bottom of the screen, in percent of its height,
    // by the screen's aspect (height ÷ width).
    static int32_t NoSteerBandPercent(float aspect);
    // Highest pointer height in pixels (from the bottom) that does not steer.
    static int32_t NoSteerLimitPixels(platform::ScreenSize screen);

    void OnStart() override;
    void OnFrame() override;

    void Rotate();
    void Shoot();
    platform::ObjectRef GetBallFromPool();
    void BallsReturn();

private:
    void ShowGuide(bool shown);
    void AimAt(platform::Vec2 pointerPixels);
    void Launch(platform::ObjectRef ball);
    void MakeRoomForBalls();

    std::size_t ballRoom_ = 0;  // balls the pool has made or has room set aside for
};

}  // namespace volley
