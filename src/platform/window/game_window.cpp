#include "platform/window/game_window.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <memory>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/input/key_presses.h"
#include "platform/input/viewport_pointer.h"
#include "platform/log.h"
#include "platform/window/background_pause.h"
#include "platform/window/present_pacer.h"

namespace volley::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// While minimised nothing is drawn; waking this often keeps quitting prompt.
constexpr int kAwayWaitMs = 100;

std::optional<Key> GameKey(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return std::nullopt;
    // A browser's back key comes with no key code, only its place.
    if (event.keysym.scancode == SDL_SCANCODE_AC_BACK) return Key::Back;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_p: return Key::P;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

}  // namespace

// One run of the main loop and the state it needs.
class GameWindow::Loop {
public:
    Loop(GameWindow& window, FrameTarget& target)
        : window_(window), target_(target), pause_(target, [&window] {
              if (window.onAway_) window.onAway_();
          }) {}

    // Desktop: one frame per display refresh (or the engine's lower target
    // rate); scripted and uncapped runs go as fast as they draw.
    int Run() {
        while (true) {
            const SteadyClock::time_point frameStart = SteadyClock::now();
            if (std::optional<int> code = Step(frameStart)) return *code;
            if (pause_.SkipsFrames()) {
                SDL_WaitEventTimeout(nullptr, kAwayWaitMs);
            } else if (!window_.Scripted()) {
                WaitForNextFrame(frameStart);
            }
        }
    }

    // One pass: events, then one engine frame unless the player is away.
    // Gives the exit code once the run is over.
    std::optional<int> Step(SteadyClock::time_point frameStart) {
        const bool scripted = window_.Scripted();
        tracker_.BeginFrame();
        if (!PumpEvents(scripted)) return 0;
        if (pause_.SkipsFrames()) {
            last_ = SteadyClock::now();  // the time away is not a frame
            Keys::FrameDone();
            return std::nullopt;
        }
        const double seconds =
            scripted ? kScriptedFrameSeconds : std::chrono::duration<double>(frameStart - last_).count();
        last_ = frameStart;
        window_.FitViewport();
        const PointerSource& source = window_.options_.pointerSource;
        Pointer::Set(viewportPointer_.Into(source ? source(frame_ + 1) : tracker_.State(), Pointer::Viewport()));
        target_.RunFrame(seconds);
        Keys::FrameDone();
        ++frame_;
        if (window_.onFrameEnd_) window_.onFrameEnd_(seconds);
        if (window_.options_.frames && frame_ >= *window_.options_.frames) return Finish();
        window_.Device().Present();
        return std::nullopt;
    }

private:
    // False once the player asked to quit.
    bool PumpEvents(bool scripted) {
        const PointerGeometry geometry = Geometry();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (tracker_.Handle(event, geometry)) continue;
            switch (event.type) {
                case SDL_QUIT: return false;
                case SDL_KEYDOWN:
                    if (std::optional<Key> key = GameKey(event.key)) Keys::Press(*key);
                    break;
                case SDL_APP_WILLENTERBACKGROUND: Away(AwayReason::Background, true); break;
                case SDL_APP_DIDENTERFOREGROUND: Away(AwayReason::Background, false); break;
                case SDL_WINDOWEVENT:
                    if (!WindowEvent(event.window, scripted)) return false;
                    break;
                default: break;
            }
        }
        return true;
    }

    bool WindowEvent(const SDL_WindowEvent& event, bool scripted) {
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE: return false;
            case SDL_WINDOWEVENT_MINIMIZED: Away(AwayReason::Background, true); break;
            case SDL_WINDOWEVENT_RESTORED: Away(AwayReason::Background, false); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (!scripted) Away(AwayReason::FocusLost, true);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Away(AwayReason::FocusLost, false); break;
            case SDL_WINDOWEVENT_EXPOSED: window_.Device().ForgetShownFrame(); break;
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: displayHz_ = window_.DisplayHz(); break;
#ifdef __EMSCRIPTEN__
            // The page's tab was put away (or is closing): as going to the
            // background on a phone, so progress is saved then.
            case SDL_WINDOWEVENT_HIDDEN: Away(AwayReason::Background, true); break;
            case SDL_WINDOWEVENT_SHOWN: Away(AwayReason::Background, false); break;
#endif
            default: break;
        }
        return true;
    }

public:
    void Away(AwayReason reason, bool holds) {
        if (holds) tracker_.ReleaseAll();
        pause_.Set(reason, holds);
    }

private:
    PointerGeometry Geometry() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.window_, &width, &height);
        const ScreenSize output = window_.OutputSize();
        return {{float(width), float(height)}, {float(output.width), float(output.height)}};
    }

    int Finish() {
        int code = 0;
        if (window_.options_.screenshot) {
            const auto& file = *window_.options_.screenshot;
            if (window_.Device().SavePng(file)) {
                Log::Line("screenshot saved to " + file.string());
            } else {
                code = 1;
            }
        }
        window_.Device().Present();
        return code;
    }

    // Where vsync already waited for the display, the deadline has passed and
    // this returns at once; elsewhere it is what keeps undisplayed frames undrawn.
    void WaitForNextFrame(SteadyClock::time_point frameStart) {
        if (window_.options_.uncapped) return;
        const SteadyClock::duration period = PresentPacer::PeriodFor(displayHz_, target_.TargetFrameRate());
        std::this_thread::sleep_until(pacer_.NextStart(frameStart, period));
    }

    GameWindow& window_;
    FrameTarget& target_;
    SteadyClock::time_point last_ = SteadyClock::now();
    int64_t frame_ = 0;
    PointerTracker tracker_;
    ViewportPointer viewportPointer_;
    BackgroundPause pause_;
    PresentPacer pacer_;
    int displayHz_ = window_.DisplayHz();
};

GameWindow::GameWindow(WindowOptions options) : options_(std::move(options)) {
    // Touches are read as touches; mouse presses must not come back as
    // made-up touches as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a " + std::to_string(options_.width) + "x" +
                                 std::to_string(options_.height) + " window: " + why);
    }
    try {
        // A scripted or uncapped run must not wait for the display; in the
        // browser the page's own frames already come at the display's rate.
#ifdef __EMSCRIPTEN__
        const bool vsync = false;
#else
        const bool vsync = !options_.uncapped && !Scripted();
#endif
        device_.emplace(RenderDevice::ForWindow(window_, vsync));
    } catch (...) {
        SDL_DestroyWindow(window_);
        throw;
    }
    FitViewport();
}

void GameWindow::FitViewport() const {
    const ScreenSize output = OutputSize();
    Pointer::SetWindow(output, platform::FitViewport(output, options_.shapes));
}

int GameWindow::DisplayHz() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) return mode.refresh_rate;
    return 0;
}

GameWindow::~GameWindow() {
    device_.reset();  // the renderer goes before its window
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    // The video system stays up until the process ends. Quitting it unloads
    // the X libraries, and what they allocated for themselves then shows up as
    // leaks that no sanitizer can trace back; a window is closed only at exit.
}

ScreenSize GameWindow::OutputSize() const {
    const Vec2 size = device_->TargetSize();
    return {int(size.x), int(size.y)};
}

int GameWindow::Run(FrameTarget& target) { return Loop(*this, target).Run(); }

#ifdef __EMSCRIPTEN__
void GameWindow::Start(FrameTarget& target, std::function<void(int)> done) {
    struct BrowserRun {
        std::unique_ptr<Loop> loop;
        std::function<void(int)> done;
        GameWindow* window;
    };
    auto frame = [](void* state) {
        auto* run = static_cast<BrowserRun*>(state);
        std::optional<int> code;
        try {
            code = run->loop->Step(SteadyClock::now());
        } catch (const std::exception& failure) {
            // Nothing above this frame could catch it: the page's frame callback called it.
            Log::Error(std::string("stopped: ") + failure.what());
            code = 1;
        }
        if (!code) return;
        emscripten_cancel_main_loop();
        run->window->browserLoop_ = nullptr;
        std::function<void(int)> finished = std::move(run->done);
        delete run;
        finished(*code);
    };
    auto* run = new BrowserRun{std::make_unique<Loop>(*this, target), std::move(done), this};
    browserLoop_ = run->loop.get();
    // 0: one frame per browser frame (the display's rate); false: return now
    // and let the page's frames drive the game.
    emscripten_set_main_loop_arg(frame, run, 0, false);
}

void GameWindow::SetPageHidden(bool hidden) {
    if (browserLoop_) browserLoop_->Away(AwayReason::Background, hidden);
}
#endif

}  // namespace volley::platform
