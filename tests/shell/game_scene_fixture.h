#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/engine_setup.h"
#include "app/headless_loop.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/ui/ui_shown_buttons.h"
#include "foundations/saved_keys.h"
#include "platform/input/pointer_script.h"
#include "platform/input/pointer_state.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "shell/scene_catalog.h"

namespace volley::shell::testing {

// The real scenes as the app registers them, on an engine with the app's
// physics and presses, a fresh in-memory store, a seeded generator and a
// phone screen; frames run through the headless loop, optionally with a
// pointer script.
class SceneTest : public ::testing::Test {
protected:
    platform::MemorySettingsStore store;
    platform::ScopedSettings installedStore{store};
    platform::Engine engine;
    app::EngineServices services{engine};
    std::unique_ptr<app::HeadlessLoop> loop;

    SceneTest() {
        platform::Random::SetSeed(7);
        platform::Log::SetEcho(false);
        platform::Pointer::SetScreen({540, 960});
        platform::Pointer::Set({});
        RegisterScenes(engine.Scenes());
    }
    ~SceneTest() override {
        platform::Log::SetEcho(true);
        platform::Pointer::Set({});
        platform::Pointer::SetScreen({});
    }

    // A returning player has "FIRST_LAUNCH" stored: no tutorial holds the waves.
    void Open(const std::string& scene, bool returning = true, const std::string& pointerScript = "") {
        if (returning) store.SetInt(SavedKeys::FIRST_LAUNCH, 1);
        std::optional<platform::ScriptedPointer> pointer;
        if (!pointerScript.empty()) {
            std::istringstream script(pointerScript);
            pointer.emplace(platform::ParsePointerScript(script, platform::Pointer::Screen()));
            pointer->SetButtonLocator(platform::ShownButtonLocator(engine.GetWorld()));
        }
        loop = std::make_unique<app::HeadlessLoop>(engine, std::move(pointer));
        engine.LoadFirstScene(scene);
    }
    void Frames(int64_t count) { loop->Run(count); }
    // Taps the shown button `id` through the pointer, as a finger does, and
    // runs the frame after it; later frames play on without a script.
    void Tap(const std::string& id) {
        std::istringstream script("1 click " + id + "\n");
        platform::ScriptedPointer pointer(platform::ParsePointerScript(script, platform::Pointer::Screen()));
        pointer.SetButtonLocator(platform::ShownButtonLocator(engine.GetWorld()));
        loop = std::make_unique<app::HeadlessLoop>(engine, std::move(pointer));
        Frames(2);
    }
    // What --dump-state would print now.
    nlohmann::json Dump() { return nlohmann::json::parse(DumpState(engine)); }
    int64_t FramesRun() const { return loop->FramesRun(); }
};

}  // namespace volley::shell::testing
