/*
 * Runs a frame as a fixed sequence of phases and makes the current engine reachable through one
 * global pointer. Input, physics, starts, frame steps, routines and late steps act before
 * rendering; destruction and scene changes come last. Engines nest: the constructor saves the
 * previous pointer and the destructor restores it, so they must be destroyed in reverse order.
 */
#include "platform/engine/engine.h"

namespace volley::platform {
namespace {
Engine* current = nullptr;
}

Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>(clock_)),
      world_(std::make_unique<World>(*routines_)),
      previous_(current) {
    current = this;
    // Holds belong to the scene that took them: a new scene starts running.
    scenes_.OnSceneStart([this] { clock_.ReleaseAll(); });
}

Engine::~Engine() {
    // The world is emptied while its scheduler and Current() still work, so code run during
    // teardown can reach both.
    world_->ClearAll();
    routines_->StopEverything();
    world_.reset();
    current = previous_;
}

Engine& Engine::Current() {
    if (current == nullptr) throw StructureError("no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::LoadFirstScene(std::string_view name) {
    scenes_.LoadNow(name);
    scenes_.EndOfFrame(*world_);
}

void Engine::RunFrame(double realSeconds) {
    clock_.BeginFrame(realSeconds);

    Enter(FramePhase::Input);
    if (input_ != nullptr) input_->DispatchFrameInput();

    Enter(FramePhase::Physics);
    FixedStepPlan plan = clock_.PlanPhysics();
    // Zero planned steps skip both calls; with two, component steps and physics alternate twice.
    for (int step = 0; step < plan.steps; ++step) {
        world_->RunPhysicsSteps();
        if (physics_ != nullptr) physics_->Step(clock_.FixedDeltaTime());
    }

    Enter(FramePhase::Starts);
    world_->RunStarts();
    Enter(FramePhase::FrameSteps);
    world_->RunFrameSteps();
    Enter(FramePhase::Routines);
    routines_->ResumeFrameRoutines();
    Enter(FramePhase::LateSteps);
    world_->RunLateSteps();

    Enter(FramePhase::Render);
    if (renderer_ != nullptr) renderer_->Render(*world_, clock_.Interpolation());

    Enter(FramePhase::EndOfFrame);
    routines_->ResumeEndOfFrameRoutines();
    Enter(FramePhase::Destruction);
    world_->FlushDestroyed();
    Enter(FramePhase::SceneChange);
    scenes_.EndOfFrame(*world_);
    Enter(FramePhase::Idle);
}

}  // namespace volley::platform
