/*
 * Works out the playfield's heights from the screen's shape alone, using the shared bands and
 * weight without needing a camera.
 */
#include "shell/screen/field_layout.h"

#include "shell/look/hud_kit.h"

namespace volley::shell {

FieldLayout FieldLayout::For(platform::ScreenSize screen) {
    const float aspect = screen.Aspect();
    FieldLayout field;
    // The screen's aspect is height over width and the camera's is the inverse.
    field.cameraSize = WidthKeepingCameraSize(1.f / aspect);
    const float weight = PlacementWeight(field.cameraSize);
    field.shooterY = PlacedHeight(PlayerHeightBand(aspect).value_or(kShooterOnTallScreens), weight);
    field.floorY = PlacedHeight(BottomHeightBand(aspect).value_or(kFloorOnTallScreens), weight);
    field.topWallY = field.cameraSize - hud::kTopBandHeight * look::kUnitsPerCanvasUnit;
    return field;
}

// The view is centred on height 0, so its bottom edge is at -cameraSize.
float FieldLayout::FloorCanvasHeight() const { return (floorY + cameraSize) / look::kUnitsPerCanvasUnit; }

}  // namespace volley::shell
