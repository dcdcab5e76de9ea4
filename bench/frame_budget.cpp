// The frame budget in one run: every measure next to its goal, as ratios
// taken side by side so a busy machine slows both sides alike. scripts/bench
// builds it in Release and runs it under Xvfb.
//
//   frame_budget [--quick] [--only load,growth,speed,alloc,scenes,window,start,browser]
//                                 the table, or some of its rows
//   frame_budget --empty-window   opens an empty window, draws one frame, quits
//                                 (the start-up reference; both it and the game
//                                 are timed to their first present)
//   frame_budget --screenshot FILE [WxH]
//                                 saves the full-load window frame the window
//                                 rows measure (default 1080x1920)
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/game_api.h"
#include "game_load.h"
#include "platform/process_usage.h"
#include "platform/window/game_window.h"
#include "real_play.h"

// ---- Counting allocator: every C++ allocation made while counting is on.
namespace {
// Replaces the global allocation functions with counting ones, then runs the game load in several
// settings, each turning its figures into Row entries that main prints at the end. Headless runs
// go through SideBySide or a bare engine, window runs through GameWindowRun, and start-up is timed
// in child processes, one of which is this same program in its empty-window mode. The measures
// share the allocation counter, the rows list and the quick setting. The full-load row also leaves
// its frame time for the window rows, so it has to come before them.
std::atomic<int64_t> allocations{0};
// Held per thread, so allocations made by other threads while the measured one is counting don't
// enter the figure.
thread_local bool counting = false;

void* Allocate(std::size_t size) {
    if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a request for zero bytes with null, which would look like a failure here;
    // asking for one byte avoids that.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc expects a multiple of the alignment, so the size is rounded up: 100 bytes at
    // an alignment of 64 become 128.
    if (void* block = std::aligned_alloc(align, (size + align - 1) / align * align)) return block;
    throw std::bad_alloc();
}
}  // namespace

// C allocations on the counting thread too (SDL_ttf's and the driver's as
// well as the game's own, which come through operator new above), so the
// window row can tell what is the game's and what is not.
std::atomic<int64_t> cAllocations{0};
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void* malloc(std::size_t size) {
    if (counting) cAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    if (counting) cAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, std::size_t size) {
    if (counting) cAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

// The new and delete forms must be replaced together, since these blocks come from the C heap and
// have to go back through free. The library's default nothrow forms call these, so they are
// counted as well.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace {

using namespace volley;
using namespace volley::bench;
using volley::platform::GameWindow;
using volley::platform::WindowOptions;

// The goal is only text for the table; met is worked out separately where the row is added, so a
// changed limit has to be changed in both.
struct Row {
    std::string measure;
    std::string measured;
    std::string goal;
    bool met;
};
std::vector<Row> rows;

// The pattern must take exactly one double. Text beyond 63 characters is cut off.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

bool quick = false;
// A quick run takes a quarter of the frames but at least 60: 900 becomes 225, and 200 becomes 60
// instead of 50.
int Scaled(int frames) { return quick ? std::max(60, frames / 4) : frames; }

// ---- Headless: the frame next to the bare Box2D step.

FrameAndStep MeasureLoad(LoadShape shape, int frames) {
    SideBySide load(shape);
    FrameAndStep run;
    for (int i = 0; i < frames; ++i) load.Once(run);
    return run;
}

// The headless full-load frame, once the full-load row has measured it.
std::optional<double> fullLoadFrameSeconds;

// The two medians are taken separately, so the ratio and the frame time may come from different
// rounds. The ball and laser figures in the label are the last round's.
void FullLoadRow() {
    std::vector<double> ratios, frames;
    FrameAndStep last;
    for (int round = 0; round < 3; ++round) {
        last = MeasureLoad({3, 55}, Scaled(900));
        ratios.push_back(last.Ratio());
        frames.push_back(last.FrameMicros() * 1e-6);
    }
    fullLoadFrameSeconds = Median(frames);
    const double ratio = Median(ratios);
    rows.push_back({"full-load game frame / bare Box2D step (3 waves, " + Format("%.0f", last.Balls()) +
                        " balls in flight, " + Format("%.1f", last.Sweeping()) + " lasers sweeping)",
                    Format("%.2fx", ratio), "<= 1.25x", ratio <= 1.25});
}

// Prints as it measures and adds no Row, so growth has no goal and shows up above the final table.
void GrowthTable() {
    std::printf("\ngrowth: game frame and bare Box2D step, microseconds\n");
    std::printf("%-7s %-7s %10s %10s %8s %8s\n", "waves", "balls", "frame", "box2d", "ratio", "flying");
    for (int waves : {1, 3, 5}) {
        for (int balls : {10, 50, 100}) {
            const FrameAndStep run = MeasureLoad({waves, balls}, Scaled(600));
            std::printf("%-7d %-7d %10.0f %10.0f %7.2fx %8.1f\n", waves, balls, run.FrameMicros(), run.StepMicros(),
                        run.Ratio(), run.Balls());
        }
    }
}

// ---- Headless game seconds per wall second, as a player's run plays.

double GameSecondsPerWallSecond(bool strongest) {
    // Declared before the engine so that it is destroyed after it, and installed before any scene
    // loads, so the game reads these settings from the start.
    MemorySettingsStore store;
    ScopedSettings installed(store);
    if (strongest) {
        WriteStrongestBuild(store);
    } else {
        store.SetInt(SavedKeys::FIRST_LAUNCH, 1);  // past the tutorial
    }
    Log::SetEcho(false);
    // The same seed for each run keeps the course of play comparable between rounds.
    Random::SetSeed(5);
    Pointer::SetScreen({540, 960});
    Engine engine;
    app::EngineServices services(engine);
    // The scenes have to be registered before LoadFirstScene can find one by name.
    shell::RegisterScenes(engine.Scenes());
    engine.LoadFirstScene("Game");
    const int frames = Scaled(3600);
    const auto start = SteadyClock::now();
    for (int i = 0; i < frames; ++i) {
        engine.RunFrame(kFrame);
        // Releases the level-up and game-over holds after each frame, as no player is there to
        // answer them and held time would leave later frames with little to do.
        for (std::string_view holder : {holders::kLevelUp, holders::kGameOver}) Time::Release(holder);
    }
    const double wall = Seconds(SteadyClock::now() - start);
    Log::SetEcho(true);
    // Game time divided by wall time: 60 game seconds played in 0.2 seconds give 300.
    return frames * kFrame / wall;
}

void HeadlessSpeedRows() {
    const double strongest = Median({GameSecondsPerWallSecond(true), GameSecondsPerWallSecond(true),
                                     GameSecondsPerWallSecond(true)});
    const double plain = Median({GameSecondsPerWallSecond(false), GameSecondsPerWallSecond(false),
                                 GameSecondsPerWallSecond(false)});
    rows.push_back({"headless game seconds per wall second, strongest build", Format("%.0fx", strongest), ">= 300x",
                    strongest >= 300});
    rows.push_back({"headless game seconds per wall second, default play", Format("%.0fx", plain), ">= 500x",
                    plain >= 500});
}

// ---- Allocations in a steady frame.

void HeadlessAllocationRow() {
    SideBySide load({3, 55});
    FrameAndStep run;
    for (int i = 0; i < 120; ++i) load.Once(run);  // storage grows to its steady size
    GameLoad& game = load.Game();
    const int frames = Scaled(600);
    allocations = 0;
    for (int i = 0; i < frames; ++i) {
        game.BeforeFrame();
        counting = true;
        game.GetEngine().RunFrame(kFrame);
        counting = false;
        game.AfterFrame();
    }
    const int64_t made = allocations.load();
    rows.push_back({"C++ heap allocations in " + std::to_string(frames) + " steady frames, headless",
                    std::to_string(made), "0", made == 0});
}

// ---- The live heap over scene changes: the room each scene makes for its
// copies comes from what the scene before left, so going between the menu
// and the game again and again holds the heap flat.

void SceneChangeHeapRow() {
    MemorySettingsStore store;
    ScopedSettings installed(store);
    store.SetInt(SavedKeys::FIRST_LAUNCH, 1);  // past the tutorial
    Random::SetSeed(5);
    Pointer::SetScreen({540, 960});
    Engine engine;
    app::EngineServices services(engine);
    shell::RegisterScenes(engine.Scenes());
    engine.LoadFirstScene("Menu");
    auto roundTrips = [&](int trips) {
        for (int i = 0; i < trips; ++i) {
            for (const char* scene : {"Game", "Menu"}) {
                engine.Scenes().LoadNow(scene);
                for (int frame = 0; frame < 30; ++frame) engine.RunFrame(kFrame);
            }
        }
    };
    // The pools grow to both scenes' sizes; shells kept for bare objects
    // still gain room for children for a few hundred trips, ever less.
    roundTrips(10);
    const int64_t before = LiveHeapKilobytes();
    const int trips = 40;
    roundTrips(trips);
    const double perTrip = static_cast<double>(LiveHeapKilobytes() - before) / trips;
    const std::string measure = "live heap growth per menu-game round trip (" + Format("%.0f", trips) +
                                " after the first 10), headless";
    if (before == 0) {
        rows.push_back({measure, "not told", "<= 4 KB", false});  // the system does not tell its heap
        return;
    }
    rows.push_back({measure, Format("%.1f KB", perTrip), "<= 4 KB", perTrip <= 4});
}

// ---- The window.

struct WindowRun {
    double fps = 0;
    int64_t frames = 0;
    int64_t allocations = 0;   // the game's C++ ones
    int64_t cAllocations = 0;  // every one on the main thread, the driver's and SDL's too
    double drawCalls = 0;       // per frame
    // 1 means as many pixels as the output has. At 1080 by 1920 that is 2,073,600, so 4,147,200
    // drawn pixels a frame give 2.
    double screensFilled = 0;   // covered pixels per frame ÷ the output's
    double screensBlended = 0;
};

// The full-load scene drawn every frame, with the frame cap lifted; with a
// file, its last frame is saved there, to compare how it looks.
WindowRun GameWindowRun(int width, int height, int frames, const char* screenshot = nullptr) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    if (screenshot != nullptr) options.screenshot = screenshot;
    options.uncapped = true;
    const int warmUp = 30;
    options.frames = warmUp + frames;
    GameWindow window(options);
    GameLoad scene({3, 55}, &window.Device());
    scene.Start();
    int64_t frame = 0;
    SteadyClock::time_point start;
    DrawStats drawn;
    window.OnFrameEnd([&](double) {
        counting = false;
        if (frame > warmUp) {
            const DrawStats& last = window.Device().LastFrameStats();
            drawn.drawCalls += last.drawCalls;
            drawn.pixels += last.pixels;
            drawn.blendedPixels += last.blendedPixels;
        }
        scene.AfterFrame();
        scene.BeforeFrame();
        scene.GetEngine().Clock().SetTargetFrameRate(0);
        if (++frame == warmUp) {
            start = SteadyClock::now();
            allocations = 0;
            cAllocations = 0;
        }
        counting = frame >= warmUp;
    });
    scene.GetEngine().Clock().SetTargetFrameRate(0);
    window.Run(scene.GetEngine());
    counting = false;
    WindowRun run;
    run.fps = frames / Seconds(SteadyClock::now() - start);
    run.frames = frames;
    run.allocations = allocations.load();
    // operator new takes its blocks from malloc: those are the game's, not C ones.
    run.cAllocations = cAllocations.load() - run.allocations;
    const double counted = std::max(1.0, static_cast<double>(frame - warmUp - 1));
    const double screen = static_cast<double>(width) * height;
    run.drawCalls = static_cast<double>(drawn.drawCalls) / counted;
    run.screensFilled = drawn.pixels / counted / screen;
    run.screensBlended = drawn.blendedPixels / counted / screen;
    return run;
}

std::string Size(ScreenSize screen) { return std::to_string(screen.width) + "x" + std::to_string(screen.height); }

// The boost shop, opened by a finger and left open: it holds the game, so the
// field under it is frozen.
const Driver kPanelOpen{"100 click hud.boosts\n"};

// Real play from a strong save against the floors of the same size, measured
// in the same run: what drawing adds to a frame over what any window of that
// size pays to show one or two full-screen pictures.
void FloorRows(ScreenSize screen) {
    // Before and after the play runs; a floor is the least a window pays, and a
    // busy machine only adds to it, so the lower of the two is kept.
    const Floors before = MeasureFloors(screen.width, screen.height, Scaled(240));
    const PlayedFrames field = PlayInWindow(screen, {}, false);
    const PlayedFrames fieldPlay = PlayHeadless(screen, {});
    const PlayedFrames panel = PlayInWindow(screen, kPanelOpen, false);
    const Floors after = MeasureFloors(screen.width, screen.height, Scaled(240));
    const Floors floors{std::min(before.empty, after.empty), std::min(before.opaque, after.opaque),
                        std::min(before.blended, after.blended)};
    const std::string size = Size(screen);
    std::printf("window %s: empty present %.2f ms, F(1o) %.2f ms, F(1o+1b) %.2f ms; real play frames %lld-%lld: "
                "%.2f ms a frame (play %.3f ms headless), %.0f%% of them under a panel\n",
                size.c_str(), floors.empty * 1e3, floors.opaque * 1e3, floors.blended * 1e3,
                static_cast<long long>(kFirstCounted), static_cast<long long>(kLastCounted), MeanSeconds(field) * 1e3,
                MeanSeconds(fieldPlay) * 1e3,
                100.0 * double(std::count(field.panel.begin(), field.panel.end(), true)) /
                    double(std::max<std::size_t>(1, field.panel.size())));
    const double all = (MeanSeconds(field) - MeanSeconds(fieldPlay)) / floors.blended;
    rows.push_back({"(frame - play) / F(1o+1b), real play " + size + ", every frame (panels included)",
                    Format("%.2f", all), "<= 1.0", all <= 1.0});
    const std::optional<double> fieldFrame = MeanSeconds(field, false), fieldAlone = MeanSeconds(fieldPlay, false);
    if (fieldFrame && fieldAlone) {
        const double ratio = (*fieldFrame - *fieldAlone) / floors.opaque;
        rows.push_back({"(frame - play) / F(1o), real play " + size + ", field frames", Format("%.2f", ratio),
                        "<= 1.25", ratio <= 1.25});
    }
    const std::optional<double> panelFrame = MeanSeconds(panel, true);
    if (panelFrame && fieldFrame) {
        const double ratio = *panelFrame / *fieldFrame;
        rows.push_back({"frame with the boost shop open / field frame, " + size + " (" + Format("%.2f", *panelFrame * 1e3) +
                            " ms vs " + Format("%.2f ms)", *fieldFrame * 1e3),
                        Format("%.2fx", ratio), "<= 1.1x", ratio <= 1.1});
    } else {
        rows.push_back({"frame with a panel open / field frame, " + size, "no panel frames", "<= 1.1x", false});
    }
}

// The real loop a player runs: paced to the display, in real time. The
// process's processor seconds (every thread, the rasteriser's too, less the
// bot's thinking) per wall second.
void PacedRow(ScreenSize screen, double goal, double playFrameSeconds) {
    const PlayedFrames paced = PlayInWindow(screen, {}, true, kFirstCounted + Scaled(600));
    const double cores = paced.cpuSeconds / paced.wallSeconds;
    const double fps = double(paced.counted) / paced.wallSeconds;
    // Physics steps the run really made: game time over the fixed step (none while a panel held the game).
    const double steps = paced.gameSeconds / kFrame / double(paced.counted);
    const double cpuPerFrame = paced.cpuSeconds / double(paced.counted);
    rows.push_back({"cores busy playing in the paced loop, " + Size(screen) + " (" + Format("%.0f fps", fps) + ")",
                    Format("%.2f", cores), "<= " + Format("%.1f", goal), cores <= goal});
    std::printf("paced %s: %.0f fps, %.2f physics steps a frame; play alone (%.3f ms a step headless) is %.1f%% of "
                "the frame's %.2f processor ms\n",
                Size(screen).c_str(), fps, steps, playFrameSeconds * 1e3,
                100.0 * playFrameSeconds * steps / cpuPerFrame, cpuPerFrame * 1e3);
}

void WindowRows() {
    if (std::getenv("DISPLAY") == nullptr) {
        rows.push_back({"window rows", "no display", "run under xvfb-run", false});
        return;
    }
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    for (ScreenSize screen : {ScreenSize{540, 960}, ScreenSize{1080, 1920}, ScreenSize{1080, 2400}}) FloorRows(screen);
    for (auto [screen, goal] : {std::pair{ScreenSize{540, 960}, 0.5}, std::pair{ScreenSize{1080, 1920}, 1.0}}) {
        PacedRow(screen, goal, MeanSeconds(PlayHeadless(screen, {})));
    }
    // Allocations while the full-load field is drawn.
    const WindowRun game = GameWindowRun(1080, 1920, Scaled(300));
    std::printf("full-load field 1080x1920: %.0f draw calls a frame, %.2f screens covered (%.2f blended); "
                "%.1f C allocations a frame on the main thread besides the game's (SDL_ttf's text, the driver's)\n",
                game.drawCalls, game.screensFilled, game.screensBlended,
                double(game.cAllocations) / double(std::max<int64_t>(1, game.frames)));
    // A count, not a rounded mean: one allocation in a few hundred frames must not print as 0.00.
    rows.push_back({"C++ heap allocations in " + std::to_string(game.frames) + " steady frames, window",
                    std::to_string(game.allocations), "0", game.allocations == 0});
}

// ---- Start-up: the game's first frame against an empty window's.

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Seconds from starting command to its first frame presented, which the
// first-present library loaded into it tells through a pipe; none if it
// never presented one.
// With cold shaders, Mesa keeps no compiled shaders between runs: a first
// start after an install or a driver update.
std::optional<double> SecondsToFirstFrame(const std::vector<std::string>& command, bool coldShaders) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    // Else the child's stdio would write out a copy of what the table has buffered.
    std::fflush(stdout);
    std::fflush(stderr);
    const int64_t start = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        setenv("LD_PRELOAD", VOLLEY_FIRST_PRESENT, 1);
        if (coldShaders) setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        setenv("VOLLEY_FIRST_PRESENT_FD", std::to_string(ends[1]).c_str(), 1);
        // The child's output stays out of the table.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    std::string told;
    char text[64];
    for (ssize_t got; (got = read(ends[0], text, sizeof text)) > 0;) told.append(text, static_cast<size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (told.empty()) return std::nullopt;
    return static_cast<double>(std::stoll(told) - start) * 1e-9;
}

// Shader cache cold or warm; goal the ratio's.
void StartUpRow(const std::filesystem::path& self, bool coldShaders) {
    if (std::getenv("DISPLAY") == nullptr) return;
    const std::string goal = coldShaders ? "<= 1.5x" : "<= 1.15x";
    const std::string measure = std::string("start to first frame / an empty SDL window, shader cache ") +
                                (coldShaders ? "cold" : "warm");
    const std::filesystem::path game = self.parent_path().parent_path() / "volley";
    if (!std::filesystem::exists(game)) {
        rows.push_back({measure, "no game program beside the benchmarks", goal, false});
        return;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("volley-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    // The first round is a first launch (nothing kept in the data folder yet:
    // the pictures are painted); the later ones start as a player's every
    // other launch does. The median is of every round; the first is shown too.
    std::vector<double> ratios, empties, games;
    for (int round = 0; round < (quick ? 5 : 11); ++round) {
        const std::optional<double> empty = SecondsToFirstFrame({self.string(), "--empty-window"}, coldShaders);
        const std::optional<double> first = SecondsToFirstFrame(
            {game.string(), "--data-dir", data.string(), "--scene", "Game", "--frames", "1"}, coldShaders);
        if (!empty || !first) {
            std::filesystem::remove_all(data);
            rows.push_back({measure, std::string(empty ? "the game" : "the empty window") + " showed no frame", goal,
                            false});
            return;
        }
        ratios.push_back(*first / *empty);
        empties.push_back(*empty);
        games.push_back(*first);
    }
    std::filesystem::remove_all(data);
    const double ratio = Median(ratios);
    double load = 0;
    if (getloadavg(&load, 1) != 1) load = -1;
    std::printf("start, shader cache %s: first frame %.0f ms, empty window %.0f ms (medians of %zu), load %.1f\n",
                coldShaders ? "cold" : "warm", Median(games) * 1e3, Median(empties) * 1e3, ratios.size(), load);
    const double limit = coldShaders ? 1.5 : 1.15;
    rows.push_back({measure + " (first launch " + Format("%.2fx", ratios.front()) + ")", Format("%.2fx", ratio), goal,
                    ratio <= limit});
}

// The browser build against the desktop at the same size, the frame-rate
// limit off on both: web/bench_web.py plays the same seeded scripted game in
// headless Chromium and in a window, in turns, and tells both medians.
void BrowserRow(const std::filesystem::path& self) {
    const std::string measure = "browser 540x960 uncapped / desktop";
    const std::filesystem::path web = std::filesystem::path(VOLLEY_SOURCE_DIR) / "build" / "web";
    const std::filesystem::path game = self.parent_path().parent_path() / "volley";
    if (!std::filesystem::exists(web / "volley.wasm")) {
        rows.push_back({measure, "no browser build", "<= 2x", false});
        return;
    }
    const std::string command = "python3 '" + (std::filesystem::path(VOLLEY_SOURCE_DIR) / "web" / "bench_web.py").string() +
                                "' '" + web.string() + "' '" + game.string() + "' " + (quick ? "1" : "3");
    std::fflush(stdout);
    FILE* run = popen(command.c_str(), "r");
    double browser = 0, desktop = 0;
    if (run != nullptr) {
        char line[256];
        while (std::fgets(line, sizeof line, run) != nullptr) {
            if (std::sscanf(line, "browser %lf desktop %lf", &browser, &desktop) == 2) continue;
            std::fputs(line, stdout);  // a round's figures, with the load then
        }
        pclose(run);
    }
    if (browser <= 0 || desktop <= 0) {
        rows.push_back({measure, "not measured", "<= 2x", false});
        return;
    }
    const double slower = desktop / browser;
    rows.push_back({measure + " (" + Format("%.0f fps vs ", browser) + Format("%.0f fps)", desktop),
                    Format("%.2fx", slower), "<= 2x", slower <= 2});
}

int EmptyWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {}
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int FullLoadScreenshot(const std::vector<std::string>& args) {
    int width = 1080, height = 1920;
    // Both numbers have to be read: "1080" alone yields one and is turned down with exit code 2.
    // Without a size the defaults stay.
    if (args.size() >= 3 && std::sscanf(args[2].c_str(), "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "size must be WxH, not %s\n", args[2].c_str());
        return 2;
    }
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The picture is taken after 90 frames, 30 of warm-up and these 60.
    GameWindowRun(width, height, 60, args[1].c_str());
    return 0;
}

void PrintTable() {
    size_t width = 0;
    // The first column is as wide as the longest measure, so the others line up.
    for (const Row& row : rows) width = std::max(width, row.measure.size());
    std::printf("\n%-*s  %10s  %10s  %s\n", static_cast<int>(width), "measure", "now", "goal", "");
    for (const Row& row : rows) {
        std::printf("%-*s  %10s  %10s  %s\n", static_cast<int>(width), row.measure.c_str(), row.measured.c_str(),
                    row.goal.c_str(), row.met ? "met" : "NOT MET");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--empty-window") return EmptyWindow();
    if (args.size() >= 2 && args[0] == "--screenshot") return FullLoadScreenshot(args);
    quick = std::find(args.begin(), args.end(), "--quick") != args.end();
    std::string only;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--only") only = "," + args[i + 1] + ",";
    }
    auto wanted = [&](const char* part) { return only.empty() || only.find("," + std::string(part) + ",") != std::string::npos; };
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");

    if (wanted("load")) FullLoadRow();
    if (wanted("growth")) GrowthTable();
    if (wanted("speed")) HeadlessSpeedRows();
    if (wanted("alloc")) HeadlessAllocationRow();
    if (wanted("scenes")) SceneChangeHeapRow();
    if (wanted("window")) WindowRows();
    if (wanted("start")) {
        StartUpRow(self, true);
        StartUpRow(self, false);
    }
    if (wanted("browser")) BrowserRow(self);
    PrintTable();
    return 0;
}
