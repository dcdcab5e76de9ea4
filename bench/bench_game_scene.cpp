// The game scene under load next to the bare Box2D step of a mirror of the
// same world (bench/game_load.h): the full load of the strongest build, and
// the growth with waves and balls; a last benchmark runs the window build for
// frames per second (under Xvfb: xvfb-run -a -s "-screen 0 1280x2400x24"
// ./bench_game_scene). scripts/bench prints the whole table with its goals.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/frame_rate_meter.h"
#include "game_load.h"
#include "platform/window/game_window.h"

namespace {

using namespace volley;
using namespace volley::bench;
using volley::platform::GameWindow;
using volley::platform::WindowOptions;

void Report(benchmark::State& state, const FrameAndStep& run) {
    state.counters["frame_us"] = run.FrameMicros();
    state.counters["box2d_step_us"] = run.StepMicros();
    state.counters["frame_per_box2d"] = run.Ratio();
    state.counters["balls_in_play"] = run.Balls();
    state.counters["mirror_balls"] = run.MirrorBalls();
    state.counters["lasers_sweeping"] = run.Sweeping();
    state.counters["bodies"] = run.Bodies();
}

// Three overlapping waves, every ball the build allows in flight.
void GameSceneFullLoad(benchmark::State& state) {
    SideBySide load({3, 55});
    FrameAndStep run;
    for (auto _ : state) load.Once(run);
    Report(state, run);
}
BENCHMARK(GameSceneFullLoad)->Unit(benchmark::kMicrosecond);

// Waves x balls: how the frame and the bare step grow with the load.
void GameSceneGrowth(benchmark::State& state) {
    SideBySide load({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    FrameAndStep run;
    for (auto _ : state) load.Once(run);
    Report(state, run);
}
BENCHMARK(GameSceneGrowth)
    ->ArgNames({"waves", "balls"})
    ->ArgsProduct({{1, 3, 5}, {10, 50, 100}})
    ->Unit(benchmark::kMicrosecond);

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
        GameLoad scene({3, 55}, &window.Device());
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
