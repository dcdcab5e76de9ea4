#include "engine/engine.h"

#include "platform/missing_part.h"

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
    world_->ClearAll();
    routines_->StopEverything();
    world_.reset();
    current = previous_;
}

Engine& Engine::Current() {
    if (current == nullptr) MissingPart("engine", "make a platform::Engine first");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::LoadFirstScene(std::string_view name) {
    scenes_.LoadNow(name);
    scenes_.EndOfFrame(*world_);
}

void Engine::RunFrame(double realSeconds) {
    clock_.BeginFrame(realSeconds);

    if (input_ != nullptr) input_->DispatchFrameInput();

    FixedStepPlan plan = clock_.PlanPhysics();
    for (int step = 0; step < plan.steps; ++step) {
        world_->RunPhysicsSteps();
        if (physics_ != nullptr) physics_->Step(clock_.FixedDeltaTime());
    }

    world_->RunStarts();
    world_->RunFrameSteps();
    routines_->ResumeFrameRoutines();
    world_->RunLateSteps();

    if (renderer_ != nullptr) renderer_->Render(*world_, clock_.Interpolation());

    routines_->ResumeEndOfFrameRoutines();
    world_->FlushDestroyed();
    scenes_.EndOfFrame(*world_);
    // Late steps and routines may have moved anything: what was worked out
    // from the tree during the frame is not trusted between frames.
    world_->MarkTreeChanged();
}

}  // namespace volley::platform
