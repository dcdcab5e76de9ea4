#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/engine.h"
#include "platform/input/pointer_state.h"
#include "platform/window/game_window.h"

// A real window under the display: resizing it re-fits the game's viewport
// on the next frame, with no restart.
namespace volley::platform {
namespace {

// The window this process made (there is only the one).
SDL_Window* OnlyWindow() {
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

TEST(WindowResize, TheViewportFollowsTheWindowFrameByFrame) {
    Engine engine;
    WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.frames = 30;
    options.fixedStep = true;
    options.shapes = {5.f / 3.f, 2.2f};
    ViewportPx wide{}, back{};
    options.pointerSource = [&](int64_t frame) {
        if (frame == 5) SDL_SetWindowSize(OnlyWindow(), 1920, 1080);
        if (frame == 15) wide = Pointer::Viewport();
        if (frame == 16) SDL_SetWindowSize(OnlyWindow(), 540, 960);
        if (frame == 25) back = Pointer::Viewport();
        return PointerState{};
    };
    try {
        GameWindow window(options);
        EXPECT_EQ(Pointer::Viewport(), (ViewportPx{0, 0, 540, 960}));
        ASSERT_EQ(window.Run(engine), 0);
    } catch (const std::runtime_error& noDisplay) {
        GTEST_SKIP() << noDisplay.what();
    }
    // High-DPI displays give more pixels than points; Xvfb gives as many.
    EXPECT_EQ(wide, (ViewportPx{636, 0, 648, 1080}));
    EXPECT_EQ(back, (ViewportPx{0, 0, 540, 960}));
    Pointer::SetScreen({540, 960});
}

}  // namespace
}  // namespace volley::platform
