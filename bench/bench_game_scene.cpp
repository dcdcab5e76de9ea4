// The game scene at full load: the strongest build the tracks allow (55
// balls, top ball speed and fire rate) at a late level, three waves on the
// field at once, the aim sweeping so balls reach every laser. A whole headless
// frame is measured next to the bare Box2D step of a mirror of the same
// bodies; a second benchmark runs the window build for frames per second
// (under Xvfb: xvfb-run -a -s "-screen 0 1280x2400x24" ./bench_game_scene).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "app/engine_setup.h"
#include "app/frame_rate_meter.h"
#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "foundations/clock_holders.h"
#include "economy/statistics.h"
#include "foundations/saved_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/settings_store.h"
#include "platform/window/game_window.h"
#include "shell/scene_catalog.h"
#include "shooter/laser.h"
#include "shooter/player.h"

namespace {

using namespace volley;
using namespace volley::platform;
using SteadyClock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 150;  // the balls out, the waves in place
constexpr int kFramesPerScene = 300;  // then the field is set up afresh, before the waves sink away
constexpr float kWaveHeights[] = {1.5f, 4.2f, 6.9f};

// The top of every track that has one; a late level makes the blocks tough
// enough to stand the balls for a while.
void WriteStrongestBuild(SettingsStore& store) {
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

// The game scene at full load, on a screen of 1080 x 1920.
class FullLoad {
public:
    explicit FullLoad(RenderDevice* device = nullptr) {
        Log::SetEcho(false);
        Random::SetSeed(11);
        Pointer::SetScreen({1080, 1920});
        shell::RegisterScenes(engine_.Scenes());
        if (device != nullptr) services_.DrawInto(*device);
    }
    ~FullLoad() { Log::SetEcho(true); }

    // The scene afresh, on the same build.
    void Start() {
        WriteStrongestBuild(store_);
        if (engine_.Scenes().ActiveScene().empty()) {
            engine_.LoadFirstScene("Game");
        } else {
            engine_.Scenes().LoadNow("Game");
            engine_.RunFrame(kFrame);  // the new scene replaces the old at the end of this frame
        }
        Frame();
        PlaceThreeWaves();
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
        frames_ = 0;
    }
    void Frame() {
        BeforeFrame();
        engine_.RunFrame(kFrame);
        AfterFrame();
    }
    // Steering and freezes, as a player would handle them.
    void BeforeFrame() {
        const float angle = 55.f * kDegToRad * std::sin(static_cast<float>(frames_++) * 0.03f);
        Player::_instance->difference = {std::sin(angle), std::cos(angle)};
    }
    // Level-up and game-over panels freeze the game; the player closes them.
    void AfterFrame() {
        for (std::string_view holder : {holders::kLevelUp, holders::kGameOver}) {
            LevelBar::_instance->SetTimeScaleBack(holder);
        }
    }
    int SweepingLasers() {
        int sweeping = 0;
        for (const auto& laser : engine_.GetWorld().FindAll<Laser>()) sweeping += laser->inUsage ? 1 : 0;
        return sweeping;
    }
    int FramesSinceStart() const { return frames_; }
    Engine& GetEngine() { return engine_; }
    PhysicsWorld& Physics() { return services_.Physics(); }

private:
    // The first wave has just entered; two more join it, and the three stand
    // one above the other over the field.
    void PlaceThreeWaves() {
        GameManager& manager = *GameManager::_instance;
        std::vector<ObjectRef> groups{manager.prevWaveCenter};
        for (int i = 0; i < 2; ++i) {
            manager.Spawn();
            groups.push_back(manager.prevWaveCenter);
        }
        for (size_t i = 0; i < groups.size(); ++i) groups[i]->SetWorldPosition({0, kWaveHeights[i], 0});
    }

    MemorySettingsStore store_;
    ScopedSettings installed_{store_};
    Engine engine_;
    app::EngineServices services_{engine_};
    int frames_ = 0;
};

// ---- Bare Box2D: every body of the scene's physics world, copied once.

class BareMirror {
public:
    BareMirror(const World& world, const PhysicsWorld& physics, float sinkSpeed)
        : world_(b2Vec2(physics.Gravity().x, physics.Gravity().y)), sinkSpeed_(sinkSpeed) {
        world_.SetAllowSleeping(false);
        for (const auto& collider : world.FindAll<Collider2D>()) {
            if (collider->InPhysicsWorld()) Add(collider->Object(), *collider);
        }
    }

    void Step() {
        // Kinematic bodies follow their wave groups down, placed each step.
        for (b2Body* body : kinematic_) {
            const b2Vec2 at = body->GetPosition();
            body->SetTransform(b2Vec2(at.x, at.y - sinkSpeed_ * static_cast<float>(kFrame)), body->GetAngle());
        }
        world_.Step(static_cast<float>(kFrame), PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    }
    int BodyCount() const { return world_.GetBodyCount(); }

private:
    b2Body* BodyFor(GameObject& object) {
        for (auto& [id, body] : bodies_) {
            if (id == &object) return body;
        }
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
            def.linearVelocity.Set(rigidbody->Velocity().x, rigidbody->Velocity().y);
        }
        b2Body* body = world_.CreateBody(&def);
        if (def.type == b2_kinematicBody) kinematic_.push_back(body);
        bodies_.push_back({&object, body});
        return body;
    }

    void Add(GameObject& object, const Collider2D& collider) {
        const Vec3 scale = object.WorldScale();
        const Vec2 stretch{std::abs(scale.x), std::abs(scale.y)};
        b2FixtureDef fixture;
        fixture.isSensor = collider.IsTrigger();
        fixture.restitution = collider.Bounciness();
        fixture.friction = collider.Friction();
        fixture.density = collider.Density();
        fixture.filter.categoryBits = collider.Filter().category;
        fixture.filter.maskBits = collider.Filter().collidesWith;
        const Vec2 offset{collider.Offset().x * stretch.x, collider.Offset().y * stretch.y};
        b2PolygonShape polygon;
        b2CircleShape circle;
        if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
            const Vec2 half{0.5f * box->Size().x * stretch.x, 0.5f * box->Size().y * stretch.y};
            if (half.x <= b2_linearSlop || half.y <= b2_linearSlop) return;  // a beam at rest is too thin to exist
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
            return;  // the scene has no edge colliders
        }
        BodyFor(object)->CreateFixture(&fixture);
    }

    b2World world_;
    float sinkSpeed_;
    std::vector<std::pair<const GameObject*, b2Body*>> bodies_;
    std::vector<b2Body*> kinematic_;
};

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

void GameSceneFullLoad(benchmark::State& state) {
    FullLoad scene;
    scene.Start();
    std::optional<BareMirror> mirror;
    mirror.emplace(scene.GetEngine().GetWorld(), scene.Physics(), Statistics::_instance->blockSpeed);
    double frameSeconds = 0, box2dSeconds = 0;
    int64_t frames = 0, sweeping = 0, balls = 0, bodies = 0;
    for (auto _ : state) {
        if (scene.FramesSinceStart() >= kFramesPerScene) {
            state.PauseTiming();
            scene.Start();
            mirror.emplace(scene.GetEngine().GetWorld(), scene.Physics(), Statistics::_instance->blockSpeed);
            state.ResumeTiming();
        }
        scene.BeforeFrame();
        const auto frameStart = SteadyClock::now();
        scene.GetEngine().RunFrame(kFrame);
        const auto stepStart = SteadyClock::now();
        mirror->Step();
        const auto stepEnd = SteadyClock::now();
        scene.AfterFrame();
        frameSeconds += Seconds(stepStart - frameStart);
        box2dSeconds += Seconds(stepEnd - stepStart);
        ++frames;
        sweeping += scene.SweepingLasers();
        balls += Player::_instance->ballsInGame;
        bodies += static_cast<int64_t>(scene.Physics().BodyCount());
    }
    const double n = static_cast<double>(frames);
    state.counters["frame_us"] = frameSeconds / n * 1e6;
    state.counters["box2d_step_us"] = box2dSeconds / n * 1e6;
    state.counters["frame_per_box2d"] = frameSeconds / box2dSeconds;
    state.counters["balls_in_play"] = static_cast<double>(balls) / n;
    state.counters["lasers_sweeping"] = static_cast<double>(sweeping) / n;
    state.counters["bodies"] = static_cast<double>(bodies) / n;
}
BENCHMARK(GameSceneFullLoad)->Unit(benchmark::kMicrosecond);

// Frames per second of the window build drawing the same scene at 1080 x 1920,
// paced by the game's own frame cap.
void WindowFramesPerSecond(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display: run under xvfb-run -a -s \"-screen 0 1280x2400x24\"");
        return;
    }
    WindowOptions options;
    options.width = 1080;
    options.height = 1920;
    options.frames = state.range(0);
    for (auto _ : state) {
        GameWindow window(options);
        FullLoad scene(&window.Device());
        scene.Start();
        app::FrameRateMeter meter;
        window.OnFrameEnd([&](double) {
            meter.FrameEnded();
            scene.AfterFrame();
            scene.BeforeFrame();
        });
        window.Run(scene.GetEngine());
        state.counters["fps"] = meter.FramesPerSecond();
        state.counters["frame_ms"] = meter.FramesPerSecond() > 0 ? 1000 / meter.FramesPerSecond() : 0;
    }
}
BENCHMARK(WindowFramesPerSecond)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
