#pragma once

#include "platform/input/pointer_state.h"
#include "shell/screen/screen_fitting.h"

namespace volley::shell {

// Where the game scene's playfield lies for one screen, in world units: the
// camera keeps the designed width, the shooter and the floor (the top of the
// bottom zone) move with the screen's shape, and the top wall stays just
// under the interface's top band.
struct FieldLayout {
    // The scene's own heights where the screen bands leave them to it.
    static constexpr HeightRange kShooterOnTallScreens{-3.35f, -3.4f};
    static constexpr HeightRange kFloorOnTallScreens{-4.2f, -4.5f};

    float cameraSize = 5;  // half the visible height
    float shooterY = 0;
    float floorY = 0;
    float topWallY = 0;

    static FieldLayout For(platform::ScreenSize screen);

    // Canvas units from the bottom edge of the screen up to the floor.
    float FloorCanvasHeight() const;
};

}  // namespace volley::shell
