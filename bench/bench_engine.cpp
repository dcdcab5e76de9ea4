// Cost of the engine's own frame work: an empty scene, a thousand objects
// with a frame step each, and a thousand routines waiting and resuming.
#include <benchmark/benchmark.h>

#include "engine/game_api.h"

namespace {

using namespace volley::platform;

class Stepper : public Behaviour<Stepper> {
public:
    float total = 0;
    void OnFrame() override { total += Time::DeltaTime(); }
};

class Pulser : public Behaviour<Pulser> {
public:
    int pulses = 0;
    void OnStart() override { StartRoutine(Pulse()); }
    // The loop never ends: each pass adds one to pulses and suspends, so the routine lives as long
    // as the benchmark and is there to be resumed again.
    Routine Pulse() {
        for (;;) {
            ++pulses;
            co_await NextFrame{};
        }
    }
};

constexpr double kFrame = 1.0 / 60.0;

void EmptySceneFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.RunFrame(kFrame);
}
BENCHMARK(EmptySceneFrame);

void ThousandObjectsFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) engine.GetWorld().CreateObject("stepper")->AddComponent<Stepper>();
    // Run untimed, so the first frame's one-off work of starting the components is not averaged
    // into the steady frames.
    engine.RunFrame(kFrame);
    for (auto _ : state) engine.RunFrame(kFrame);
    // An item is one object in one frame, so 10 iterations report 10,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ThousandObjectsFrame);

void ThousandRoutinesFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) engine.GetWorld().CreateObject("pulser")->AddComponent<Pulser>();
    // Untimed, so that OnStart has launched the routines before measuring begins.
    engine.RunFrame(kFrame);
    for (auto _ : state) engine.RunFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ThousandRoutinesFrame);

}  // namespace
