#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/input/key_presses.h"
#include "platform/input/pointer_state.h"
#include "platform/window/frames_stub.h"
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
    FramesStub game;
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
        ASSERT_EQ(window.Run(game), 0);
    } catch (const std::runtime_error& noDisplay) {
        GTEST_SKIP() << noDisplay.what();
    }
    // High-DPI displays give more pixels than points; Xvfb gives as many.
    EXPECT_EQ(wide, (ViewportPx{636, 0, 648, 1080}));
    EXPECT_EQ(back, (ViewportPx{0, 0, 540, 960}));
    Pointer::SetScreen({540, 960});
}

void PushKey(SDL_Keycode sym, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

// Keys come from the window's events for one frame: a held key's repeats do
// not count again, and a browser's back key, which has only its place, is Back.
TEST(WindowKeys, ReachTheFrameAfterThemOnce) {
    FramesStub game;
    WindowOptions options;
    options.frames = 8;
    options.fixedStep = true;
    std::vector<Key> seen, after;
    options.pointerSource = [&](int64_t frame) {
        if (frame == 3) {
            PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
            PushKey(SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK);
            PushKey(SDLK_p, SDL_SCANCODE_P, 1);
            PushKey(SDLK_a, SDL_SCANCODE_A);
        }
        if (frame == 4) seen = Keys::PressedThisFrame();
        if (frame == 5) after = Keys::PressedThisFrame();
        return PointerState{};
    };
    try {
        GameWindow window(options);
        ASSERT_EQ(window.Run(game), 0);
    } catch (const std::runtime_error& noDisplay) {
        GTEST_SKIP() << noDisplay.what();
    }
    EXPECT_EQ(seen, (std::vector<Key>{Key::Escape, Key::Back}));
    EXPECT_TRUE(after.empty());
    Pointer::SetScreen({540, 960});
}

}  // namespace
}  // namespace volley::platform
