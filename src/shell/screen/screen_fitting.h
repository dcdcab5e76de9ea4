#pragma once

#include <optional>

#include "platform/input/screen_viewport.h"
#include "shell/look/look.h"

// The arithmetic of fitting the designed view to a screen's shape: the
// camera size that keeps the designed width, and the heights the placement
// classes choose by screen band. Aspects are screen height ÷ width; each band
// includes its upper limit.
namespace volley::shell {

// The screen shapes the game is laid out for, 5:3 to 2.2:1: every window
// gives the game the largest viewport of these shapes it holds.
inline constexpr platform::ShapeRange kDesignedShapes{5.f / 3.f, 2.2f};

// World heights at placement weight 0 and 1.
struct HeightRange {
    float min = 0;
    float max = 0;
    constexpr bool operator==(const HeightRange&) const = default;
};

// Half the visible height that shows exactly the designed width, for a
// camera aspect of width ÷ height.
float WidthKeepingCameraSize(float cameraAspect, float halfWidth = look::kHalfWidth);

// The shooter's, the bottom object's and the top object's heights by screen
// band; nothing where the scene's own values stand.
std::optional<HeightRange> PlayerHeightBand(float aspect);
std::optional<HeightRange> BottomHeightBand(float aspect);
std::optional<HeightRange> TopHeightBand(float aspect);

// How far a taller view moves placed objects from min towards max: 0 up to
// a camera size of 4.65, 1 from about 5.32.
float PlacementWeight(float cameraSize);
float PlacedHeight(HeightRange range, float weight);

}  // namespace volley::shell
