#include "app/game_app.h"

#include <fstream>
#include <iostream>

#include "app/headless_loop.h"
#include "platform/data_folder.h"
#include "platform/engine/random.h"
#include "platform/log.h"
#include "platform/sqlite_settings_store.h"
#include "shell/scene_catalog.h"

namespace volley::app {
namespace {

using platform::Log;

std::optional<platform::ScriptedPointer> LoadPointerScript(const LaunchOptions& options) {
    if (!options.inputScript) return std::nullopt;
    std::ifstream file(*options.inputScript);
    if (!file) throw std::runtime_error("cannot read input script '" + options.inputScript->string() + "'");
    return platform::ScriptedPointer(platform::ParsePointerScript(file));
}

int RunHeadless(platform::Engine& engine, platform::SettingsStore& store, const LaunchOptions& options) {
    if (!options.frames) {
        std::cerr << "volley: --headless needs --frames N\n\n" << UsageText();
        return 2;
    }
    platform::Pointer::SetScreen({options.windowWidth, options.windowHeight});
    HeadlessLoop loop(engine, LoadPointerScript(options));
    loop.OnFrameEnd([&store](double seconds) { store.Tick(seconds); });
    loop.Run(*options.frames);
    return 0;
}

int RunWithEngine(platform::SettingsStore& store, const LaunchOptions& options) {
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
    engine.LoadFirstScene(scene);

    int code = 0;
    if (options.headless) {
        code = RunHeadless(engine, store, options);
    } else {
        std::cerr << "volley: this build has no window yet; run with --headless --frames N\n";
        code = 2;
    }
    if (code == 0 && options.dumpState) std::cout << shell::DumpState(engine).dump() << std::endl;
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
    } catch (const std::exception& failure) {
        Log::Error(std::string("stopped: ") + failure.what());
        return 1;
    }
}

}  // namespace volley::app
