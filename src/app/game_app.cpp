#include "app/game_app.h"

#include <fstream>
#include <functional>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/engine_setup.h"
#include "app/frame_rate_meter.h"
#include "app/headless_loop.h"
#include "app/play_samples.h"
#include "autoplay/bot.h"
#include "platform/audio/audio_device.h"
#include "platform/data_folder.h"
#include "platform/engine/random.h"
#include "platform/engine/local_clock.h"
#include "platform/log.h"
#include "platform/sqlite_settings_store.h"
#include "platform/ui/ui_shown_buttons.h"
#include "platform/window/game_window.h"
#include "shell/game_scene.h"
#include "shell/run_services.h"
#include "shell/scene_catalog.h"

namespace volley::app {
namespace {

using platform::Log;

std::optional<platform::ScriptedPointer> LoadPointerScript(const LaunchOptions& options, platform::Engine& engine) {
    if (!options.inputScript) return std::nullopt;
    std::ifstream file(*options.inputScript);
    if (!file) throw std::runtime_error("cannot read input script '" + options.inputScript->string() + "'");
    platform::ScriptedPointer pointer(platform::ParsePointerScript(file));
    pointer.SetButtonLocator(platform::ShownButtonLocator(engine.GetWorld()));
    return pointer;
}

// What moves the pointer when no hand does: the bot, a script, or nothing.
platform::PointerSource PointerSourceFor(const LaunchOptions& options, platform::Engine& engine,
                                         std::optional<autoplay::Bot>& bot) {
    if (!bot) return platform::FromScript(LoadPointerScript(options, engine));
    return [&bot, &engine](int64_t) { return bot->NextFrame(engine.GetWorld()); };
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
                         {"playOns", tally.playOns}};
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
    return [&store, &meter, &engine, &samples](double seconds) {
        store.Tick(seconds);
        meter.FrameEnded();
        if (samples) samples->AfterFrame(engine.Clock().GameTime());
    };
}

// Everything a run needs besides the engine, the store and the options.
struct RunParts {
    EngineServices& services;
    FrameRateMeter& meter;
    platform::PointerSource pointer;
    std::optional<PlaySamples>& samples;
};

// The game scene's sounds reach the speakers for as long as a window run lasts.
class SoundThroughDevice {
public:
    SoundThroughDevice() { shell::PlayGameSoundsOn(&device_); }
    ~SoundThroughDevice() { shell::PlayGameSoundsOn(nullptr); }
    SoundThroughDevice(const SoundThroughDevice&) = delete;
    SoundThroughDevice& operator=(const SoundThroughDevice&) = delete;

private:
    platform::AudioDevice device_{platform::AudioMode::Speakers};
};

int RunHeadless(platform::Engine& engine, RunParts& parts, platform::SettingsStore& store,
                const LaunchOptions& options, const std::string& scene) {
    EngineServices& services = parts.services;
    if (!options.frames) {
        std::cerr << "volley: --headless needs --frames N\n\n" << UsageText();
        return 2;
    }
    platform::Pointer::SetScreen({options.windowWidth, options.windowHeight});
    std::optional<SoftwareTarget> target;
    if (options.screenshot) {
        target.emplace(options.windowWidth, options.windowHeight);
        services.LoadPictures();
    }
    HeadlessLoop loop(engine, std::move(parts.pointer));
    loop.OnFrameEnd(FrameEndHook(store, parts.meter, engine, parts.samples));
    engine.LoadFirstScene(scene);
    if (!target) {
        loop.Run(*options.frames);
        return 0;
    }
    // Only the last frame is seen, so only the last frame is drawn.
    loop.Run(*options.frames - 1);
    services.DrawInto(target->device);
    loop.Run(1);
    return target->device.SavePng(*options.screenshot) ? 0 : 1;
}

int RunWindowed(platform::Engine& engine, RunParts& parts, platform::SettingsStore& store,
                const LaunchOptions& options, const std::string& scene) {
    platform::WindowOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.frames = options.frames;
    windowOptions.screenshot = options.screenshot;
    windowOptions.pointerSource = std::move(parts.pointer);
    platform::GameWindow window(windowOptions);
    SoundThroughDevice sound;
    parts.services.DrawInto(window.Device());
    window.OnFrameEnd(FrameEndHook(store, parts.meter, engine, parts.samples));
    window.OnAway([&store] {
        shell::KeepProgressBeforeAway();
        store.CommitPending();
    });
    engine.LoadFirstScene(scene);
    return window.Run(engine);
}

int RunWithEngine(platform::SettingsStore& store, const LaunchOptions& options) {
    if (options.now) platform::LocalClock::StartAt(*options.now);
    shell::RunServices outside(options.adverts, shell::LoadGameContent(shell::GameContentFile()).adverts,
                               options.headless);
    platform::Engine engine;
    shell::RegisterScenes(engine.Scenes());
    std::string scene = options.scene.value_or(shell::DefaultSceneName());
    if (!engine.Scenes().Has(scene)) {
        std::string known;
        for (const auto& name : engine.Scenes().Names()) known += " " + name;
        std::cerr << "volley: no scene named '" << scene << "'; scenes:" << known << "\n";
        return 2;
    }
    if (options.seed) platform::Random::SetSeed(*options.seed);

    EngineServices services(engine);
    FrameRateMeter meter;
    std::optional<autoplay::Bot> bot;
    if (options.autoplay) bot.emplace(*options.autoplay);
    std::optional<PlaySamples> samples;
    if (options.samples) samples.emplace(*options.samples, [&engine, &bot] { return FullState(engine, bot); });
    RunParts parts{services, meter, PointerSourceFor(options, engine, bot), samples};
    int code = options.headless ? RunHeadless(engine, parts, store, options, scene)
                                : RunWindowed(engine, parts, store, options, scene);
    if (options.reportFps) std::cout << meter.Report() << std::endl;
    if (code == 0 && options.dumpState) std::cout << FullState(engine, bot) << std::endl;
    return code;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    std::string error;
    auto folder = platform::PrepareDataFolder(options.dataDir, error);
    if (!folder) {
        std::cerr << "volley: " << error << "\n";
        return 1;
    }
    Log::OpenFile(*folder);
    try {
        platform::SqliteSettingsStore store(*folder);
        platform::ScopedSettings installed(store);
        int code = RunWithEngine(store, options);
        store.Save();
        return code;
    } catch (const platform::PointerScriptError& scriptError) {
        Log::Error(scriptError.what());
        return 2;
    } catch (const platform::ButtonNotShownError& notShown) {
        Log::Error(notShown.what());
        return 2;
    } catch (const std::exception& failure) {
        Log::Error(std::string("stopped: ") + failure.what());
        return 1;
    }
}

}  // namespace volley::app
