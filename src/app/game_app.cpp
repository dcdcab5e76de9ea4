#include "app/game_app.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/display_check.h"
#include "app/engine_setup.h"
#include "app/file_checks.h"
#include "app/frame_rate_meter.h"
#include "app/headless_loop.h"
#include "app/play_samples.h"
#include "app/save_transfer.h"
#include "app/settings_opening.h"
#include "app/stop_signals.h"
#include "autoplay/bot.h"
#include "engine/local_clock.h"
#include "engine/random.h"
#include "engine/ui/ui_shown_buttons.h"
#include "platform/audio/audio_device.h"
#include "platform/bounded_file.h"
#include "platform/browser_storage.h"
#include "platform/build_id.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/process_usage.h"
#include "platform/quoted_text.h"
#include "platform/sqlite_settings_store.h"
#include "platform/window/game_window.h"
#include "shell/dump/game_state_dump.h"
#include "shell/scene_catalog.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/run_services.h"
#include "shell/scenes/scene_sounds.h"
#include "shell/screen/screen_fitting.h"

namespace volley::app {
namespace {

using platform::Log;

// An --input file that cannot be used: bad input, like a bad line in it.
class InputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A script of a million lines is far beyond any run; /dev/zero is not a script.
constexpr std::size_t kMostInputScriptBytes = 16 << 20;

// Why a script read no further, as its message says it.
std::string WhyNotRead(const platform::BoundedFile& read) {
    using Outcome = platform::BoundedFile::Outcome;
    const std::string limit = std::to_string(kMostInputScriptBytes);
    switch (read.outcome) {
        case Outcome::Missing: return "no such file";
        case Outcome::Folder: return "it is a folder, not a file";
        case Outcome::Unreadable: return "not readable: " + read.reason;
        case Outcome::TooLong:
            if (read.reportedSize)
                return std::to_string(*read.reportedSize) + " bytes, more than the " + limit + " an input script may have";
            return "more than the " + limit + " bytes an input script may have";
        case Outcome::Read: break;
    }
    return "";
}

std::optional<platform::ScriptedPointer> LoadPointerScript(const LaunchOptions& options, platform::Engine& engine) {
    if (!options.inputScript) return std::nullopt;
    const std::string name = platform::Quoted(options.inputScript->string());
    const platform::BoundedFile read = platform::ReadBoundedFile(*options.inputScript, kMostInputScriptBytes);
    if (read.outcome != platform::BoundedFile::Outcome::Read)
        throw InputFileError("cannot read input script " + name + ": " + WhyNotRead(read));
    std::istringstream file(read.text);
    platform::ScriptedPointer pointer(
        platform::ParsePointerScript(file, platform::ScreenSize{options.windowWidth, options.windowHeight}));
    pointer.SetButtonLocator(platform::ShownButtonLocator(engine.GetWorld()));
    return pointer;
}

// What moves the pointer when no hand does: the bot, a script, or nothing.
platform::PointerSource PointerSourceFor(const LaunchOptions& options, platform::Engine& engine,
                                         std::optional<autoplay::Bot>& bot) {
    if (!bot) return platform::FromScript(LoadPointerScript(options, engine));
    return [&bot, &engine](int64_t) { return bot->NextFrame(engine.GetWorld()); };
}

// The bot's thinking happens inside frames but is no part of the game's cost.
std::function<double()> BotThinking(const std::optional<autoplay::Bot>& bot) {
    return [&bot] { return bot ? bot->ThinkingSeconds() : 0.0; };
}

// The state --dump-state prints, the bot's tally included.
std::string FullState(platform::Engine& engine, const std::optional<autoplay::Bot>& bot) {
    if (!bot) return shell::DumpState(engine);
    nlohmann::json state = nlohmann::json::parse(shell::DumpState(engine));
    const autoplay::BotTally& tally = bot->Tally();
    state["autoplay"] = {{"style", autoplay::StyleName(bot->PlayStyle())},
                         {"purchases", tally.purchases},
                         {"taps", tally.taps},
                         {"steers", tally.steers},
                         {"playOns", tally.playOns},
                         {"savingFor", tally.savingFor}};
    return state.dump();
}

// What the progress samples read: the state as dumped, with the run's full record.
std::string SampledState(platform::Engine& engine, const std::optional<autoplay::Bot>& bot) {
    nlohmann::json state = nlohmann::json::parse(FullState(engine, bot));
    state["record"] = shell::PlayRecordState();
    return state.dump();
}

// A headless screenshot is drawn in software into an image of the --window
// size, so tests can take one without a display.
struct SoftwareTarget {
    SoftwareTarget(int width, int height)
        : image(platform::MakeRgbaSurface(width, height)), device(platform::RenderDevice::ForSurface(image.get())) {}
    platform::SurfacePtr image;
    platform::RenderDevice device;
};

// Hears every frame's end: the store ticks there, the frame-rate meter
// counts, and the progress samples are taken.
std::function<void(double)> FrameEndHook(platform::SettingsStore& store, FrameRateMeter& meter,
                                         platform::Engine& engine, std::optional<PlaySamples>& samples) {
    return [&store, &meter, &engine, &samples, lastCpu = platform::ThreadCpuSeconds()](double seconds) mutable {
        store.Tick(seconds);
        meter.FrameEnded();
        if (!samples) return;
        const double cpu = platform::ThreadCpuSeconds();
        samples->AfterFrame(engine.Clock().GameTime(), cpu - lastCpu);
        // Taking a sample is not part of the next frame's cost.
        lastCpu = platform::ThreadCpuSeconds();
    };
}

// Everything a run needs besides the engine, the store and the options.
struct RunParts {
    EngineServices& services;
    FrameRateMeter& meter;
    platform::PointerSource pointer;
    std::optional<PlaySamples>& samples;
    // The pictures, being painted while the run gets ready; none if it never draws.
    std::unique_ptr<platform::PictureJob> painting;
};

// The game scene's sounds reach the speakers for as long as a window run lasts.
class SoundThroughDevice {
public:
    SoundThroughDevice() { shell::PlayGameSoundsOn(&device_); }
    ~SoundThroughDevice() { shell::PlayGameSoundsOn(nullptr); }
    SoundThroughDevice(const SoundThroughDevice&) = delete;
    SoundThroughDevice& operator=(const SoundThroughDevice&) = delete;

private:
    platform::AudioDevice device_{platform::AudioMode::RunSpeakers};
};

platform::WindowOptions WindowOptionsFor(const LaunchOptions& options, RunParts& parts) {
    platform::WindowOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.frames = options.frames;
    windowOptions.screenshot = options.screenshot;
    windowOptions.uncapped = options.uncapped;
    windowOptions.pointerSource = std::move(parts.pointer);
    windowOptions.shapes = shell::kDesignedShapes;
    return windowOptions;
}

// The content the scenes are built from: --content's file, or the shipped one.
std::filesystem::path ContentFileOf(const LaunchOptions& options) {
    return options.content.value_or(shell::GameContentFile());
}

// Registers the scenes and names the first one, or says why there is none.
std::optional<std::string> PrepareScenes(platform::Engine& engine, const LaunchOptions& options) {
    shell::RegisterScenes(engine.Scenes(), ContentFileOf(options));
    std::string scene = options.scene.value_or(shell::DefaultSceneName());
    if (!engine.Scenes().Has(scene)) {
        std::string known;
        for (const auto& name : engine.Scenes().Names()) known += " " + name;
        std::cerr << "volley: no scene named " << platform::Quoted(scene) << "; scenes:" << known << "\n";
        return std::nullopt;
    }
    if (options.seed) platform::Random::SetSeed(*options.seed);
    return scene;
}

// What a run prints when it ends.
void PrintRunReport(platform::Engine& engine, const std::optional<autoplay::Bot>& bot, const LaunchOptions& options,
                    const FrameRateMeter& meter, int code) {
    if (options.reportFps) std::cout << meter.Report() << std::endl;
    if (code == 0 && options.dumpState) std::cout << FullState(engine, bot) << std::endl;
}

// A run stopped by a signal keeps everything before it reports and ends as
// any finished run does.
int SaveAfterStop(platform::SettingsStore& store) {
    Log::Line("stopped by a signal: saving");
    shell::KeepProgressBeforeAway();
    store.Save();
    return 0;
}

int RunHeadless(platform::Engine& engine, RunParts& parts, SettingsOpening& settings,
                const LaunchOptions& options, const std::string& scene) {
    EngineServices& services = parts.services;
    platform::SettingsStore& store = settings.Ready();
    const platform::ScreenSize window{options.windowWidth, options.windowHeight};
    platform::Pointer::SetWindow(window, platform::FitViewport(window, shell::kDesignedShapes));
    std::optional<SoftwareTarget> target;
    if (options.screenshot) {
        target.emplace(options.windowWidth, options.windowHeight);
        services.LoadPictures(std::move(parts.painting));
    }
    HeadlessLoop loop(engine, std::move(parts.pointer));
    loop.OnFrameEnd(FrameEndHook(store, parts.meter, engine, parts.samples));
    StopSignals signals;
    loop.StopWhen([&signals] { return signals.Requested(); });
    engine.LoadFirstScene(scene);
    if (!target) {
        loop.Run(*options.frames);
        return loop.Stopped() ? SaveAfterStop(store) : 0;
    }
    // Only the last frame is seen, so only the last frame is drawn.
    loop.Run(*options.frames - 1);
    if (loop.Stopped()) return SaveAfterStop(store);
    services.DrawInto(target->device);
    loop.Run(1);
    if (loop.Stopped()) return SaveAfterStop(store);
    return target->device.SavePng(*options.screenshot) ? 0 : 1;
}

// The window, or a failure that says how to play without a display.
void OpenWindow(std::optional<platform::GameWindow>& window, platform::WindowOptions options) {
    try {
        window.emplace(std::move(options));
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(failure.what()) + "; if there is no display, " + NoDisplayAdvice());
    }
}

int RunWindowed(platform::Engine& engine, RunParts& parts, SettingsOpening& settings,
                const LaunchOptions& options, const std::string& scene) {
    std::optional<platform::GameWindow> opened;
    OpenWindow(opened, WindowOptionsFor(options, parts));
    platform::GameWindow& window = *opened;
    platform::SettingsStore& store = settings.Ready();
    SoundThroughDevice sound;
    parts.services.LoadPictures(std::move(parts.painting));
    parts.services.DrawInto(window.Device());
    window.OnFrameEnd(FrameEndHook(store, parts.meter, engine, parts.samples));
    window.OnAway([&store] {
        shell::KeepProgressBeforeAway();
        store.CommitPending();
    });
    engine.LoadFirstScene(scene);
    const int code = window.Run(engine);
    // Closed, or ended by SIGINT or SIGTERM (SDL makes both a quit): nothing counted is lost.
    shell::KeepProgressBeforeAway();
    return code;
}

// Where this build keeps its painted pictures between runs; none when the
// program cannot tell its build from another's.
std::optional<platform::PictureCacheFile> PictureCacheIn(const std::filesystem::path& folder) {
    std::optional<std::string> build = platform::ProgramBuildId();
    if (!build) return std::nullopt;
    return platform::PictureCacheFile{folder / "pictures.cache", *build};
}

// A run draws in its window, or headless for a screenshot.
bool RunDraws(const LaunchOptions& options) { return !options.headless || options.screenshot.has_value(); }

int RunWithEngine(SettingsOpening& settings, const LaunchOptions& options,
                  std::unique_ptr<platform::PictureJob> painting) {
    if (options.now) platform::LocalClock::StartAt(*options.now);
    shell::RunServices outside(options.adverts, shell::LoadGameContent(ContentFileOf(options)).adverts,
                               options.headless);
    platform::Engine engine;
    std::optional<std::string> scene = PrepareScenes(engine, options);
    if (!scene) return 2;

    EngineServices services(engine);
    FrameRateMeter meter;
    std::optional<autoplay::Bot> bot;
    if (options.autoplay) bot.emplace(*options.autoplay);
    std::optional<PlaySamples> samples;
    if (options.samples) samples.emplace(*options.samples, [&engine, &bot] { return SampledState(engine, bot); }, BotThinking(bot));
    RunParts parts{services, meter, PointerSourceFor(options, engine, bot), samples, std::move(painting)};
    int code = options.headless ? RunHeadless(engine, parts, settings, options, *scene)
                                : RunWindowed(engine, parts, settings, options, *scene);
    PrintRunReport(engine, bot, options, meter, code);
    return code;
}

#ifdef __EMSCRIPTEN__
constexpr double kPageRateSeconds = 5;

// A page cannot wait in a loop, so a browser run keeps what it needs on the
// heap from start-up on, while the page's frames drive it.
struct BrowserRun {
    // A scripted run counts service time in frames, as the desktop's headless run does.
    BrowserRun(const std::filesystem::path& folder, LaunchOptions launch, platform::SettingsFileLock lock)
        : options(std::move(launch)),
          store(folder, {}, std::move(lock)),
          installed(store),
          outside(options.adverts, shell::LoadGameContent(ContentFileOf(options)).adverts,
                  options.frames.has_value()) {}

    LaunchOptions options;
    platform::SqliteSettingsStore store;
    platform::ScopedSettings installed;
    shell::RunServices outside;  // before the engine, so it outlives what uses it
    platform::Engine engine;
    std::optional<EngineServices> services;
    FrameRateMeter meter;
    std::optional<autoplay::Bot> bot;
    std::optional<PlaySamples> samples;
    std::optional<platform::GameWindow> window;
    std::optional<SoundThroughDevice> sound;
    uint64_t syncedTransactions = 0;
    // ?fps=1 on a page with no last frame reports every few seconds.
    std::optional<PeriodicFrameRate> rateReport;

    // Each batch the store writes goes on to the browser's storage.
    void SyncAfterBatch() {
        if (store.CommittedTransactions() == syncedTransactions) return;
        syncedTransactions = store.CommittedTransactions();
        platform::SyncBrowserStorage();
    }
};

// The run is kept, not destroyed: its window is the page's canvas, and the
// last frame stays on it for the player (and a screenshot) to see.
void EndBrowserRun(BrowserRun& run, int code) {
    PrintRunReport(run.engine, run.bot, run.options, run.meter, code);
    run.store.Save();
    run.SyncAfterBatch();
    Log::Line("run ended with code " + std::to_string(code));
}

// The run the page's automation reads (volley_state, volley_buttons).
BrowserRun* pageRun = nullptr;

// Returns at once; the page's frames run the game from here on.
int StartInBrowser(const std::filesystem::path& folder, const LaunchOptions& options, platform::SettingsFileLock lock) {
    if (options.now) platform::LocalClock::StartAt(*options.now);
    auto run = std::make_unique<BrowserRun>(folder, options, std::move(lock));
    BrowserRun& live = *run;
    std::optional<std::string> scene = PrepareScenes(live.engine, options);
    if (!scene) return 2;
    live.services.emplace(live.engine);
    if (options.autoplay) live.bot.emplace(*options.autoplay);
    if (options.samples) {
        live.samples.emplace(*options.samples, [&live] { return SampledState(live.engine, live.bot); }, BotThinking(live.bot));
    }
    RunParts parts{*live.services, live.meter, PointerSourceFor(options, live.engine, live.bot), live.samples, nullptr};
    platform::WindowOptions windowOptions = WindowOptionsFor(options, parts);
    // A scripted run steps like the desktop's, so both play the same game.
    windowOptions.fixedStep = options.frames.has_value();
    live.window.emplace(std::move(windowOptions));
    live.sound.emplace();
    if (options.reportFps && !options.frames) live.rateReport.emplace(kPageRateSeconds);
    live.services->DrawInto(live.window->Device());
    live.window->OnFrameEnd(
        [&live, hook = FrameEndHook(live.store, live.meter, live.engine, live.samples)](double seconds) {
            hook(seconds);
            live.SyncAfterBatch();
            if (!live.rateReport) return;
            if (std::optional<std::string> report = live.rateReport->FrameEnded(FrameRateMeter::Clock::now())) {
                std::cout << *report << std::endl;
            }
        });
    live.window->OnAway([&live] {
        shell::KeepProgressBeforeAway();
        live.store.CommitPending();
        live.SyncAfterBatch();
    });
    live.engine.LoadFirstScene(*scene);
    live.window->Start(live.engine, [&live](int code) { EndBrowserRun(live, code); });
    pageRun = run.release();
    return 0;
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// What the page can ask at any moment (Module.ccall): the --dump-state line,
// and the shown buttons with their centres in drawing pixels from the top
// left, as the page's own pointer events count them, and their rectangles
// as --dump-state's "buttonRects" gives them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* volley_state() {
    static std::string text;
    text = pageRun ? FullState(pageRun->engine, pageRun->bot) : "{}";
    return text.c_str();
}

// The page tells at once when it is hidden or closed (1) and shown again
// (0): the game pauses and saves, down to the browser's storage.
extern "C" EMSCRIPTEN_KEEPALIVE void volley_page_hidden(int hidden) {
    if (pageRun && pageRun->window) pageRun->window->SetPageHidden(hidden != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* volley_buttons() {
    static std::string text;
    nlohmann::json buttons = nlohmann::json::array();
    if (pageRun && pageRun->window) {
        const float height = float(pageRun->window->OutputSize().height);
        for (const platform::ShownButton& shown : platform::ShownButtons(pageRun->engine.GetWorld())) {
            const platform::Vec2 centre = platform::Pointer::ToWindow(shown.centre);
            buttons.push_back({{"id", shown.id}, {"x", centre.x}, {"y", height - centre.y},
                               {"rect", platform::WindowRect(shown)}});
        }
    }
    text = buttons.dump();
    return text.c_str();
}
#endif

int RunGame(const LaunchOptions& options) {
    const bool opensWindow = !options.headless && !options.exportSave && !options.importSave;
    if (std::optional<std::string> missing = MissingDisplay(); missing && opensWindow) {
        std::cerr << "volley: " << *missing << "\n";
        return 1;
    }
    // Found out now, not after a run of many minutes that could not be kept.
    if (options.screenshot) {
        if (std::optional<std::string> why = WhyUnwritable(*options.screenshot)) {
            std::cerr << "volley: cannot write the screenshot " << platform::Quoted(options.screenshot->string())
                      << ": " << *why << "\n";
            return 2;
        }
    }
    std::string error;
    // Choosing the folder may move an older save; what it says belongs in that folder's log too.
    std::vector<std::string> choosingLines;
    std::optional<std::filesystem::path> folder;
    {
        platform::LogTap choosing;
        folder = platform::PrepareDataFolder(options.dataDir, error);
        choosingLines = choosing.Lines();
    }
    if (!folder) {
        std::cerr << "volley: " << error << "\n";
        return 1;
    }
    std::optional<platform::SettingsFileLock> lock = platform::LockDataFolder(*folder, error);
    if (!lock) {
        std::cerr << "volley: " << error << "\n";
        return 1;
    }
    Log::OpenFile(*folder);
    for (const std::string& line : choosingLines) Log::Quiet(line);  // the terminal has them already
    if (options.exportSave) return ExportSave(*folder, *options.exportSave, std::move(*lock));
    if (options.importSave) return ImportSave(*folder, *options.importSave, std::move(*lock));
    try {
#ifdef __EMSCRIPTEN__
        if (!options.headless) return StartInBrowser(*folder, options, std::move(*lock));
#endif
        // Painting needs nothing else, so it runs beside the rest of start-up.
        std::unique_ptr<platform::PictureJob> painting;
        if (RunDraws(options)) painting = std::make_unique<platform::PictureJob>(platform::StandardPictureRecipes(), PictureCacheIn(*folder));
        SettingsOpening settings(*folder, std::move(*lock));
        int code = RunWithEngine(settings, options, std::move(painting));
        settings.Ready().Save();
        return code;
    } catch (const platform::PointerScriptError& scriptError) {
        Log::Error(scriptError.what());
        return 2;
    } catch (const platform::ButtonNotShownError& notShown) {
        Log::Error(notShown.what());
        return 2;
    } catch (const InputFileError& badFile) {
        Log::Error(badFile.what());
        return 2;
    } catch (const std::exception& failure) {
        Log::Error(std::string("stopped: ") + failure.what());
        return 1;
    }
}

}  // namespace volley::app
