#pragma once

// What a window frame costs against the least any window of its size pays,
// measured side by side: the floors (an empty present; one opaque full-screen
// texture copy; that and one blended full-screen copy), and real play from a
// strong save, as the window draws it and as the same game costs headless.

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "autoplay/bot.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_shown_buttons.h"
#include "game_load.h"
#include "platform/input/pointer_script.h"
#include "platform/input/screen_viewport.h"
#include "platform/input/viewport_pointer.h"
#include "platform/window/game_window.h"
#include "shell/screen/screen_fitting.h"

namespace volley::bench {

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Seconds a frame, each the median of its rounds.
struct Floors {
    double empty = 0;    // clear and present
    double opaque = 0;   // F(1o): plus one opaque full-screen texture copy
    double blended = 0;  // F(1o+1b): plus one blended full-screen texture copy
};

inline SDL_Texture* FullScreenTexture(SDL_Renderer* renderer, int width, int height, Uint32 pixel, SDL_BlendMode blend) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    std::vector<Uint32> pixels(std::size_t(width) * std::size_t(height), pixel);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

// The three floors in one window, their rounds interleaved so a busy machine
// slows them alike.
inline Floors MeasureFloors(int width, int height, int frames) {
    SDL_Window* window = SDL_CreateWindow("floors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    int pixelsWide = width, pixelsHigh = height;
    SDL_GetRendererOutputSize(renderer, &pixelsWide, &pixelsHigh);
    SDL_Texture* opaque = FullScreenTexture(renderer, pixelsWide, pixelsHigh, 0xff142050u, SDL_BLENDMODE_NONE);
    SDL_Texture* blended = FullScreenTexture(renderer, pixelsWide, pixelsHigh, 0x80000000u, SDL_BLENDMODE_BLEND);
    auto frame = [&](int copies) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        SDL_SetRenderDrawColor(renderer, 10, 14, 30, 255);
        SDL_RenderClear(renderer);
        if (copies >= 1) SDL_RenderCopy(renderer, opaque, nullptr, nullptr);
        if (copies >= 2) SDL_RenderCopy(renderer, blended, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    for (int copies = 0; copies < 3; ++copies)
        for (int i = 0; i < 10; ++i) frame(copies);  // every pipeline compiled before timing
    std::vector<double> rounds[3];
    for (int round = 0; round < 3; ++round) {
        for (int copies = 0; copies < 3; ++copies) {
            const auto start = SteadyClock::now();
            for (int i = 0; i < frames; ++i) frame(copies);
            rounds[copies].push_back(Seconds(SteadyClock::now() - start) / frames);
        }
    }
    SDL_DestroyTexture(opaque);
    SDL_DestroyTexture(blended);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return {Median(rounds[0]), Median(rounds[1]), Median(rounds[2])};
}

// Who moves the finger: the active bot, or a script (a panel opened and left open).
struct Driver {
    std::string script;  // empty: the bot plays
};

// Frames of a run, each with its seconds and whether a panel was shown over the field.
struct PlayedFrames {
    std::vector<double> seconds;
    std::vector<bool> panel;
    double cpuSeconds = 0;    // the process's, over the counted frames
    double wallSeconds = 0;
    double gameSeconds = 0;   // game time the counted frames advanced
    int64_t counted = 0;
};

// The game of a run: a strong save (strong tracks at level 30), one seed, the bot or a script.
class PlaySetup {
public:
    PlaySetup(ScreenSize screen, const Driver& driver) : installed_(store_) {
        WriteStrongestBuild(store_);
        Log::SetEcho(false);
        Random::SetSeed(7);
        if (driver.script.empty()) {
            bot_.emplace(autoplay::Style::Active);
        } else {
            std::istringstream lines(driver.script);
            script_.emplace(ParsePointerScript(lines, screen));
        }
    }
    Engine& GetEngine() { return engine_; }
    app::EngineServices& Services() { return services_; }
    // The finger for frame `frame` (1 is the first), in window pixels.
    PointerState Finger(int64_t frame) {
        if (bot_) return bot_->NextFrame(engine_.GetWorld());
        if (!located_) {
            script_->SetButtonLocator(ShownButtonLocator(engine_.GetWorld()));
            located_ = true;
        }
        return script_->StateFor(frame);
    }
    // The bot's own thinking is no part of the game's cost.
    double ThinkingSeconds() const { return bot_ ? bot_->ThinkingSeconds() : 0; }
    void Begin() {
        shell::RegisterScenes(engine_.Scenes());
        engine_.LoadFirstScene("Game");
    }

private:
    MemorySettingsStore store_;
    ScopedSettings installed_;
    Engine engine_;
    app::EngineServices services_{engine_};
    std::optional<autoplay::Bot> bot_;
    std::optional<ScriptedPointer> script_;
    bool located_ = false;
};

// Counts frames first..last of a run from their ends.
class FrameTally {
public:
    FrameTally(int64_t first, int64_t last) : first_(first), last_(last) {}
    // After frame `frame`, with the bot's thinking so far.
    void FrameEnded(int64_t frame, const World& world, double thinking, double gameTime) {
        const auto now = SteadyClock::now();
        const double cpu = ProcessCpuSeconds();
        if (frame > first_ && frame <= last_) {
            run_.seconds.push_back(Seconds(now - lastEnd_) - (thinking - lastThinking_));
            run_.panel.push_back(!OpenPanels(world).empty());
        }
        if (frame == first_) {
            startCpu_ = cpu;
            start_ = now;
            startThinking_ = thinking;
            startGame_ = gameTime;
        }
        if (frame == last_) {
            run_.cpuSeconds = cpu - startCpu_ - (thinking - startThinking_);
            run_.wallSeconds = Seconds(now - start_);
            run_.gameSeconds = gameTime - startGame_;
            run_.counted = last_ - first_;
        }
        lastEnd_ = now;
        lastThinking_ = thinking;
    }
    const PlayedFrames& Run() const { return run_; }

private:
    int64_t first_, last_;
    PlayedFrames run_;
    SteadyClock::time_point lastEnd_ = SteadyClock::now(), start_{};
    double lastThinking_ = 0, startThinking_ = 0, startCpu_ = 0, startGame_ = 0;
};

inline constexpr int64_t kFirstCounted = 120;
inline constexpr int64_t kLastCounted = 600;

// The game in a window: fixed 1/60 s steps drawn as fast as they draw
// (uncapped), or, paced, in real time at the display's rate as a player sees it.
inline PlayedFrames PlayInWindow(ScreenSize screen, const Driver& driver, bool paced, int64_t lastFrame = kLastCounted) {
    // Made before the window, gone before it: the game's textures go while their renderer is there.
    std::optional<PlaySetup> setup;
    setup.emplace(screen, driver);
    WindowOptions options;
    options.width = screen.width;
    options.height = screen.height;
    options.frames = lastFrame + 1;
    options.fixedStep = !paced;
    options.uncapped = !paced;
    options.shapes = shell::kDesignedShapes;
    options.pointerSource = [&setup](int64_t frame) { return setup->Finger(frame); };
    GameWindow window(options);
    setup->Services().DrawInto(window.Device());
    setup->Begin();
    FrameTally tally(kFirstCounted, lastFrame);
    int64_t frame = 0;
    window.OnFrameEnd([&](double) {
        tally.FrameEnded(++frame, setup->GetEngine().GetWorld(), setup->ThinkingSeconds(),
                         setup->GetEngine().Clock().GameTime());
    });
    window.Run(setup->GetEngine());
    setup.reset();
    return tally.Run();
}

// The same game headless: what its frames cost before anything is drawn.
inline PlayedFrames PlayHeadless(ScreenSize screen, const Driver& driver) {
    PlaySetup setup(screen, driver);
    Pointer::SetWindow(screen, FitViewport(screen, shell::kDesignedShapes));
    setup.Begin();
    FrameTally tally(kFirstCounted, kLastCounted);
    ViewportPointer viewportPointer;
    for (int64_t frame = 1; frame <= kLastCounted + 1; ++frame) {
        Pointer::Set(viewportPointer.Into(setup.Finger(frame), Pointer::Viewport()));
        setup.GetEngine().RunFrame(kFrame);
        Keys::FrameDone();
        tally.FrameEnded(frame, setup.GetEngine().GetWorld(), setup.ThinkingSeconds(),
                         setup.GetEngine().Clock().GameTime());
    }
    return tally.Run();
}

// Mean seconds of the frames with (or without) a panel; none if there are none.
inline std::optional<double> MeanSeconds(const PlayedFrames& run, bool panel) {
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < run.seconds.size(); ++i) {
        if (run.panel[i] != panel) continue;
        sum += run.seconds[i];
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

inline double MeanSeconds(const PlayedFrames& run) {
    double sum = 0;
    for (double s : run.seconds) sum += s;
    return run.seconds.empty() ? 0 : sum / double(run.seconds.size());
}

}  // namespace volley::bench
