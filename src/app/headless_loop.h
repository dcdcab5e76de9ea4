#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "platform/input/pointer_script.h"
#include "platform/input/pointer_source.h"
#include "platform/input/viewport_pointer.h"

namespace volley::app {

// Runs the engine at a fixed frame step with no window: tests, tools and
// `volley --headless` all go through here.
class HeadlessLoop {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    HeadlessLoop(platform::Engine& engine, std::optional<platform::ScriptedPointer> pointer = std::nullopt);
    HeadlessLoop(platform::Engine& engine, platform::PointerSource pointer);

    // Called after every frame with its real seconds (the settings store ticks here).
    void OnFrameEnd(std::function<void(double)> callback) { onFrameEnd_ = std::move(callback); }
    // Asked before every frame; once it says true, Run returns and runs no more.
    void StopWhen(std::function<bool()> stop) { stop_ = std::move(stop); }
    void Run(int64_t frames);
    bool Stopped() const { return stopped_; }
    int64_t FramesRun() const { return framesRun_; }

private:
    platform::Engine& engine_;
    platform::PointerSource pointer_;
    platform::ViewportPointer viewportPointer_;
    std::function<void(double)> onFrameEnd_;
    std::function<bool()> stop_;
    bool stopped_ = false;
    int64_t framesRun_ = 0;
};

}  // namespace volley::app
