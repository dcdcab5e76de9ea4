#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/input/pointer_source.h"
#include "platform/input/screen_viewport.h"
#include "platform/render/render_device.h"
#include "platform/window/frame_target.h"
#include "platform/window/pointer_tracker.h"

struct SDL_Window;

namespace volley::platform {

struct WindowOptions {
    std::string title = "Volley";
    int width = 540;   // window size in points; the drawing may have more pixels on high-DPI screens
    int height = 960;
    std::optional<int64_t> frames;                   // quit after this many frames
    std::optional<std::filesystem::path> screenshot; // saved after the last frame
    PointerSource pointerSource;                     // played instead of the mouse and touches
    bool fixedStep = false;                          // step 1/60 s a frame and ignore focus, as with a screenshot
    bool uncapped = false;                           // benchmarks: frames as fast as they draw, not at the display's rate
    ShapeRange shapes;                               // the game draws into the largest viewport of these; none: all of it
};

// The game's window and its main loop: events into the pointer and the keys,
// the viewport fitted to the window's size every frame (so a resize re-fits
// at once), one engine frame per pass at measured real time, presented at the
// display's rate (vsync where the driver gives it, and a timer at the
// display's refresh rate in any case) or the engine's lower target rate, and
// the clock frozen while the player is away.
//
// A run with a screenshot steps every frame by exactly 1/60 s instead, as
// fast as it can, and ignores focus changes, so the picture is the same on
// every machine and display.
class GameWindow {
public:
    static constexpr double kScriptedFrameSeconds = 1.0 / 60.0;

    // Throws std::runtime_error when SDL cannot open a window.
    explicit GameWindow(WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    RenderDevice& Device() { return *device_; }
    // The drawing size in pixels (the whole window), which the pointer's positions are in.
    ScreenSize OutputSize() const;

    // After every frame, with its real seconds (the settings store ticks here).
    void OnFrameEnd(std::function<void(double)> callback) { onFrameEnd_ = std::move(callback); }
    // When the player leaves: the app goes to the background or the window
    // is minimised or loses focus.
    void OnAway(std::function<void()> callback) { onAway_ = std::move(callback); }

    // Runs until the window is closed or the frame count is reached.
    // Returns the exit code: 0, or 1 when the screenshot could not be saved.
    int Run(FrameTarget& target);
#ifdef __EMSCRIPTEN__
    // The browser's way: returns at once; the page's frame callback then
    // runs the frames, and `done` gets the exit code when the run is over.
    // The window and the engine must live until then.
    void Start(FrameTarget& target, std::function<void(int)> done);
    // The page was hidden or closed (or shown again), told by the page at
    // once: hidden, the browser runs no more frames, so the pause and its
    // save cannot wait for the next one.
    void SetPageHidden(bool hidden);
#endif

private:
    class Loop;
    // The game's screen: the viewport of the drawing's current size.
    void FitViewport() const;
    // Frames a second the window's display shows; 0 when SDL cannot tell.
    int DisplayHz() const;
    bool Scripted() const { return options_.screenshot.has_value() || options_.fixedStep; }

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    std::optional<RenderDevice> device_;
    std::function<void(double)> onFrameEnd_;
    std::function<void()> onAway_;
#ifdef __EMSCRIPTEN__
    Loop* browserLoop_ = nullptr;  // while Start's run lasts
#endif
};

}  // namespace volley::platform
