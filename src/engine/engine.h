#pragma once

#include <memory>

#include "engine/detail/routine_scheduler.h"
#include "engine/frame_order.h"
#include "engine/game_clock.h"
#include "engine/scene_director.h"
#include "engine/world.h"
#include "platform/window/frame_target.h"

namespace volley::platform {

// The pieces a frame calls that live outside the core: physics, input,
// drawing. Each is optional; a headless test runs without a renderer.
class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    // Moves every body one fixed step, then delivers the step's events.
    virtual void Step(float seconds) = 0;
};

class InputSystem {
public:
    virtual ~InputSystem() = default;
    virtual void DispatchFrameInput() = 0;
};

class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(World& world, float interpolation) = 0;
};

// One running game: world, clock, routines, scenes. One Engine is current
// at a time; the game reaches it through Time, Scenes and the world helpers.
class Engine final : public FrameTarget {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    World& GetWorld() { return *world_; }
    GameClock& Clock() { return clock_; }
    RoutineScheduler& Routines() { return *routines_; }
    SceneDirector& Scenes() { return scenes_; }

    void SetPhysics(PhysicsSystem* physics) { physics_ = physics; }
    void SetInput(InputSystem* input) { input_ = input; }
    void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    PhysicsSystem* Physics() const { return physics_; }

    // Builds the first scene before the first frame.
    void LoadFirstScene(std::string_view name);
    // Runs one whole frame in the order of frame_order.h.
    void RunFrame(double realSeconds) override;

private:
    // What the window's loop reads and sets of the clock.
    int TargetFrameRate() const override { return clock_.TargetFrameRate(); }
    float RunningScale() const override { return clock_.RunningScale(); }
    void SetTimeScale(float scale) override { clock_.SetTimeScale(scale); }

    GameClock clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<World> world_;
    SceneDirector scenes_;
    PhysicsSystem* physics_ = nullptr;
    InputSystem* input_ = nullptr;
    FrameRenderer* renderer_ = nullptr;
    Engine* previous_ = nullptr;
};

}  // namespace volley::platform
