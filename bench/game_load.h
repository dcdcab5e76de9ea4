#pragma once

// The game scene under a chosen load, and a bare Box2D world of the same
// bodies, shared by the benchmarks. The load: the strongest build the tracks
// allow (top ball speed and fire rate) at a late level, a chosen number of
// waves standing one above the other, the aim sweeping so balls reach every
// laser, and the shooter allowed a chosen number of balls in flight.

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/engine_setup.h"
#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/random.h"
#include "foundations/clock_holders.h"
#include "foundations/saved_keys.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "shell/scene_catalog.h"
#include "shooter/ball.h"
#include "shooter/laser.h"
#include "shooter/player.h"

namespace volley::bench {

using namespace volley::platform;
using SteadyClock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;

inline double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

// The top of every track that has one; a late level makes the blocks tough
// enough to stand the balls for a while.
inline void WriteStrongestBuild(SettingsStore& store) {
    store.SetInt(SavedKeys::FIRST_LAUNCH, 1);
    store.SetInt(SavedKeys::DESTROYED_BLOCKS, 0);
    store.SetInt(SavedKeys::MAX_BALL_NUM, 45);
    store.SetInt(SavedKeys::BALL_SPEED, 15);
    store.SetInt(SavedKeys::FIRE_RATE, 21);
    store.SetInt(SavedKeys::BALL_DAMAGE, 10);
    store.SetInt(SavedKeys::TAP_DAMAGE, 100);
    store.SetInt(SavedKeys::CURRENT_LEVEL, 30);
    store.SetString(SavedKeys::MONEY, "1000000000");
}

struct LoadShape {
    int waves = 3;
    int balls = 55;  // balls the shooter may have in flight
};

// The game scene on a screen of 1080 x 1920, at a chosen load.
class GameLoad {
public:
    explicit GameLoad(LoadShape shape, RenderDevice* device = nullptr) : shape_(shape) {
        Log::SetEcho(false);
        Random::SetSeed(11);
        Pointer::SetScreen({1080, 1920});
        shell::RegisterScenes(engine_.Scenes());
        if (device != nullptr) services_.DrawInto(*device);
    }
    GameLoad(const GameLoad&) = delete;
    GameLoad& operator=(const GameLoad&) = delete;

    // The scene afresh; returns once the field is full (or after a long wait).
    void Start() {
        WriteStrongestBuild(store_);
        if (engine_.Scenes().ActiveScene().empty()) {
            engine_.LoadFirstScene("Game");
        } else {
            engine_.Scenes().LoadNow("Game");
            engine_.RunFrame(kFrame);  // the new scene replaces the old at the end of this frame
        }
        Frame();
        // Beyond the tracks: more balls, fired fast enough to fill the field,
        // and weak enough that the waves stand the whole measurement.
        Statistics& statistics = *Statistics::_instance;
        statistics.maxBallNum = shape_.balls;
        statistics.fireRate = kFillRate;
        statistics.ballDamage = DecimalValue(1);
        PlaceWaves();
        const int wanted = std::min(shape_.balls, std::max(1, shape_.balls * 9 / 10));
        for (int i = 0; i < kLongestFill && (i < kShortestFill || BallsInPlay() < wanted); ++i) Frame();
        frames_ = 0;
    }
    void Frame() {
        BeforeFrame();
        engine_.RunFrame(kFrame);
        AfterFrame();
    }
    // Steering, as a player sweeping the aim.
    void BeforeFrame() {
        const float angle = 55.f * kDegToRad * std::sin(static_cast<float>(frames_++) * 0.03f);
        Player::_instance->difference = {std::sin(angle), std::cos(angle)};
    }
    // Level-up and game-over panels freeze the game; the player closes them,
    // so the field is measured as it plays, not under a panel.
    void AfterFrame() {
        LevelBar& bar = *LevelBar::_instance;
        for (std::string_view holder : {holders::kLevelUp, holders::kGameOver}) bar.SetTimeScaleBack(holder);
        for (ObjectRef* shown : {&bar.upgradePanel, &bar.upgradeEffect, &bar.gameOverPanel, &bar.gameOverEffect}) {
            if (*shown && (*shown)->ActiveSelf()) (*shown)->SetActive(false);
        }
    }
    // The field wears out: fresh when too few blocks stand, or the waves sank.
    bool WornOut() const {
        return frames_ >= kFramesPerScene || static_cast<int>(GameManager::_instance->blocks.size()) < blocksAtStart_ / 2;
    }
    int SweepingLasers() {
        int sweeping = 0;
        for (const auto& laser : engine_.GetWorld().FindAll<Laser>()) sweeping += laser->inUsage ? 1 : 0;
        return sweeping;
    }
    int BallsInPlay() const { return Player::_instance->ballsInGame; }
    Engine& GetEngine() { return engine_; }
    PhysicsWorld& Physics() { return services_.Physics(); }

private:
    static constexpr float kFillRate = 60;  // shots per second
    static constexpr int kShortestFill = 60;   // the waves settle in place
    static constexpr int kLongestFill = 900;   // a field that never fills is measured as it is
    static constexpr int kFramesPerScene = 600;

    // The first wave has just entered; more join it, one above the other
    // over the field, overlapping when there are many.
    void PlaceWaves() {
        GameManager& manager = *GameManager::_instance;
        std::vector<ObjectRef> groups{manager.prevWaveCenter};
        for (int i = 1; i < shape_.waves; ++i) {
            manager.Spawn();
            groups.push_back(manager.prevWaveCenter);
        }
        const float spacing = 5.4f / static_cast<float>(std::max(1, shape_.waves - 1));
        for (size_t i = 0; i < groups.size(); ++i) {
            groups[i]->SetWorldPosition({0, 1.5f + spacing * static_cast<float>(i), 0});
        }
        blocksAtStart_ = static_cast<int>(manager.blocks.size());
    }

    LoadShape shape_;
    MemorySettingsStore store_;
    ScopedSettings installed_{store_};
    Engine engine_;
    app::EngineServices services_{engine_};
    int frames_ = 0;
    int blocksAtStart_ = 0;
};

// ---- Bare Box2D: the same world without the game. Every body of the
// scene's physics world is copied; bodies the game adds or drops join or
// leave between steps; balls fly out of the muzzle at the game's rate and
// speed and go back to the pool when they reach the bottom zone, so the
// mirror keeps as many in flight as the game does. They keep the game's ball
// rules too (a flat bounce pushed down, a slow ball sent down): without them
// the mirror's balls tire and fly about a fifth slower than the game's,
// which makes its step cheaper than the same field's.
class BareMirror {
public:
    BareMirror(GameLoad& game, float sinkSpeed)
        : game_(game), world_(b2Vec2(game.Physics().Gravity().x, game.Physics().Gravity().y)), sinkSpeed_(sinkSpeed) {
        world_.SetAllowSleeping(false);
        world_.SetContactListener(&bounces_);
        Follow();
    }

    // Untimed: bodies made or dropped by the game since the last step, and
    // balls fired or sent back to match the game's count in flight.
    void Follow() {
        ++generation_;
        for (const auto& collider : game_.GetEngine().GetWorld().FindAll<Collider2D>()) {
            if (!collider->InPhysicsWorld()) continue;
            GameObject& object = collider->Object();
            if (object.CompareTag("Ball")) continue;  // the mirror fires its own
            Mirrored& mirrored = mirrored_[object.Handle().Id().Packed()];
            // A body the game has reshaped (a beam sweeping out, a block's
            // hit pulse) is made again in its new shape, as the game remakes
            // its own. A turned one is made again too, though the game only
            // moves it; nothing with a collider turns in play, so it costs nothing.
            const Vec3 scale = object.WorldScale();
            const float turn = object.WorldRotation();
            const bool firstSeen = mirrored.seen == 0;
            if (firstSeen || scale != mirrored.scale || turn != mirrored.turn) {
                if (mirrored.body != nullptr) DropBody(mirrored.body);
                mirrored.body = Add(object, *collider);
                mirrored.scale = scale;
                mirrored.turn = turn;
            }
            mirrored.seen = generation_;
        }
        for (auto it = mirrored_.begin(); it != mirrored_.end();) {
            if (it->second.seen != generation_) {
                if (it->second.body != nullptr) DropBody(it->second.body);
                it = mirrored_.erase(it);
            } else {
                ++it;
            }
        }
        ReturnBallsInZone();
        while (static_cast<int>(inFlight_.size()) < game_.BallsInPlay()) Fire();
    }

    // Timed: what a bare Box2D game does each step.
    void Step() {
        for (b2Body* body : kinematic_) {
            const b2Vec2 at = body->GetPosition();
            body->SetTransform(b2Vec2(at.x, at.y - sinkSpeed_ * static_cast<float>(kFrame)), body->GetAngle());
        }
        world_.Step(static_cast<float>(kFrame), PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
        KeepBallsGoing();
    }
    int BodyCount() const { return world_.GetBodyCount(); }
    int BallsInFlight() const { return static_cast<int>(inFlight_.size()); }

private:
    struct Mirrored {
        b2Body* body = nullptr;  // none for a shape too thin to make
        Vec3 scale;
        float turn = 0;
        uint64_t seen = 0;
    };

    // Balls that began touching something solid this step.
    struct Bounces : b2ContactListener {
        std::vector<b2Body*> balls;
        void BeginContact(b2Contact* contact) override {
            if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
            for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()}) {
                if (body->GetType() == b2_dynamicBody) balls.push_back(body);
            }
        }
    };

    // The game's ball rules: a flat bounce is pushed down, a slow ball sent down.
    void KeepBallsGoing() {
        for (b2Body* ball : bounces_.balls) {
            const b2Vec2 v = ball->GetLinearVelocity();
            if (v.y > -Ball::kFlatBounceSpeed && v.y < Ball::kFlatBounceSpeed) {
                ball->SetLinearVelocity(b2Vec2(v.x, v.y - Ball::kFlatBouncePush));
            }
        }
        bounces_.balls.clear();
        for (b2Body* ball : inFlight_) {
            const b2Vec2 v = ball->GetLinearVelocity();
            if (std::abs(v.x) < Ball::kSlowSpeed && std::abs(v.y) < Ball::kSlowSpeed) {
                ball->SetLinearVelocity(b2Vec2(0, -Statistics::_instance->ballSpeed));
            }
        }
    }

    b2Body* Add(GameObject& object, const Collider2D& collider) {
        b2BodyDef def;
        const Vec3 at = object.WorldPosition();
        def.position.Set(at.x, at.y);
        def.angle = object.WorldRotation() * kDegToRad;
        if (auto rigidbody = object.GetComponent<Rigidbody2D>()) {
            def.type = rigidbody->Type() == BodyType::Dynamic     ? b2_dynamicBody
                       : rigidbody->Type() == BodyType::Kinematic ? b2_kinematicBody
                                                                  : b2_staticBody;
            def.bullet = rigidbody->IsBullet();
            def.gravityScale = rigidbody->GravityScale();
            def.fixedRotation = rigidbody->FreezeRotation();
        }
        b2FixtureDef fixture = MaterialOf(collider);
        b2PolygonShape polygon;
        b2CircleShape circle;
        const Vec3 scale = object.WorldScale();
        const Vec2 stretch{std::abs(scale.x), std::abs(scale.y)};
        const Vec2 offset{collider.Offset().x * stretch.x, collider.Offset().y * stretch.y};
        if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
            const Vec2 half{0.5f * box->Size().x * stretch.x, 0.5f * box->Size().y * stretch.y};
            if (half.x <= b2_linearSlop || half.y <= b2_linearSlop) return nullptr;  // a beam at rest is too thin
            polygon.SetAsBox(half.x, half.y, b2Vec2(offset.x, offset.y), 0);
            fixture.shape = &polygon;
        } else if (const auto* disc = dynamic_cast<const CircleCollider2D*>(&collider)) {
            circle.m_radius = disc->Radius() * std::max(stretch.x, stretch.y);
            circle.m_p.Set(offset.x, offset.y);
            fixture.shape = &circle;
        } else if (const auto* outline = dynamic_cast<const PolygonCollider2D*>(&collider)) {
            std::vector<b2Vec2> corners;
            for (Vec2 p : outline->Points()) corners.emplace_back(p.x * stretch.x + offset.x, p.y * stretch.y + offset.y);
            polygon.Set(corners.data(), static_cast<int32>(corners.size()));
            fixture.shape = &polygon;
        } else {
            return nullptr;  // the scene has no edge colliders
        }
        b2Body* body = world_.CreateBody(&def);
        body->CreateFixture(&fixture);
        if (object.CompareTag("Boundary")) zones_.push_back(body);
        if (def.type == b2_kinematicBody) kinematic_.push_back(body);
        return body;
    }

    static b2FixtureDef MaterialOf(const Collider2D& collider) {
        b2FixtureDef fixture;
        fixture.isSensor = collider.IsTrigger();
        fixture.restitution = collider.Bounciness();
        fixture.friction = collider.Friction();
        fixture.density = collider.Density();
        fixture.filter.categoryBits = collider.Filter().category;
        fixture.filter.maskBits = collider.Filter().collidesWith;
        return fixture;
    }

    void DropBody(b2Body* body) {
        std::erase(kinematic_, body);
        std::erase(zones_, body);
        world_.DestroyBody(body);
    }

    // A ball of the pool, made like the game's ball template.
    b2Body* PooledBall() {
        for (b2Body* ball : pool_) {
            if (!ball->IsEnabled()) return ball;
        }
        const Player& player = *Player::_instance;
        GameObject& model = *player.ballTemplate;
        const auto collider = model.GetComponent<CircleCollider2D>();
        const auto rigidbody = model.GetComponent<Rigidbody2D>();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = rigidbody->IsBullet();
        def.gravityScale = rigidbody->GravityScale();
        def.fixedRotation = rigidbody->FreezeRotation();
        b2Body* ball = world_.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = collider->Radius() * Player::kBallScale;
        b2FixtureDef fixture = MaterialOf(*collider);
        fixture.shape = &circle;
        ball->CreateFixture(&fixture);
        pool_.push_back(ball);
        return ball;
    }

    void Fire() {
        const Player& player = *Player::_instance;
        b2Body* ball = PooledBall();
        const Vec3 muzzle = player.fireTransform->WorldPosition();
        ball->SetEnabled(true);
        ball->SetTransform(b2Vec2(muzzle.x, muzzle.y), 0);
        const Vec2 velocity = player.difference * Statistics::_instance->ballSpeed;
        ball->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        inFlight_.push_back(ball);
    }

    // Balls touching the bottom zone leave play, as the game's do.
    void ReturnBallsInZone() {
        for (b2Contact* contact = world_.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
            if (!contact->IsTouching()) continue;
            b2Body* a = contact->GetFixtureA()->GetBody();
            b2Body* b = contact->GetFixtureB()->GetBody();
            const bool aZone = std::find(zones_.begin(), zones_.end(), a) != zones_.end();
            const bool bZone = std::find(zones_.begin(), zones_.end(), b) != zones_.end();
            if (aZone && !bZone) ReturnBall(b);
            if (bZone && !aZone) ReturnBall(a);
        }
        // A ball the walls let slip is back in the pool as well.
        for (b2Body* ball : inFlight_) {
            if (ball->GetPosition().y < kLost) ReturnBall(ball);
        }
        std::erase_if(inFlight_, [](b2Body* ball) { return !ball->IsEnabled(); });
    }
    void ReturnBall(b2Body* body) {
        if (body->GetType() == b2_dynamicBody) body->SetEnabled(false);
    }

    static constexpr float kLost = -20.f;

    GameLoad& game_;
    b2World world_;
    float sinkSpeed_;
    uint64_t generation_ = 0;
    std::unordered_map<uint64_t, Mirrored> mirrored_;
    std::vector<b2Body*> kinematic_;
    std::vector<b2Body*> zones_;
    std::vector<b2Body*> pool_;
    std::vector<b2Body*> inFlight_;
    Bounces bounces_;
};

// Frames of the game next to steps of its mirror, the two timed apart.
struct FrameAndStep {
    double frameSeconds = 0;
    double stepSeconds = 0;
    int64_t frames = 0;
    int64_t balls = 0;
    int64_t mirrorBalls = 0;
    int64_t sweeping = 0;
    int64_t bodies = 0;

    double FrameMicros() const { return frameSeconds / static_cast<double>(frames) * 1e6; }
    double StepMicros() const { return stepSeconds / static_cast<double>(frames) * 1e6; }
    double Ratio() const { return frameSeconds / stepSeconds; }
    double Balls() const { return static_cast<double>(balls) / static_cast<double>(frames); }
    double MirrorBalls() const { return static_cast<double>(mirrorBalls) / static_cast<double>(frames); }
    double Sweeping() const { return static_cast<double>(sweeping) / static_cast<double>(frames); }
    double Bodies() const { return static_cast<double>(bodies) / static_cast<double>(frames); }
};

// One frame of each, timed; the field set up afresh when it wears out.
class SideBySide {
public:
    explicit SideBySide(LoadShape shape) : game_(shape) { Restart(); }

    void Once(FrameAndStep& into) {
        if (game_.WornOut()) Restart();
        game_.BeforeFrame();
        mirror_->Follow();
        const auto frameStart = SteadyClock::now();
        game_.GetEngine().RunFrame(kFrame);
        const auto stepStart = SteadyClock::now();
        mirror_->Step();
        const auto stepEnd = SteadyClock::now();
        game_.AfterFrame();
        into.frameSeconds += Seconds(stepStart - frameStart);
        into.stepSeconds += Seconds(stepEnd - stepStart);
        ++into.frames;
        into.balls += game_.BallsInPlay();
        into.mirrorBalls += mirror_->BallsInFlight();
        into.sweeping += game_.SweepingLasers();
        into.bodies += static_cast<int64_t>(game_.Physics().BodyCount());
    }
    GameLoad& Game() { return game_; }

private:
    void Restart() {
        mirror_.reset();
        game_.Start();
        mirror_.emplace(game_, Statistics::_instance->blockSpeed);
    }

    GameLoad game_;
    std::optional<BareMirror> mirror_;
};

}  // namespace volley::bench
