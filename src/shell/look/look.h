#pragma once

#include "platform/math_types.h"

// The look every scene shares: the designed view, the field's colours and
// the draw layers of the world, back to front.
namespace volley::shell::look {

// The designed view is 9:16 portrait, 5.625 units across and 10 high; the
// camera keeps the width and lets the height follow the screen's shape.
inline constexpr float kHalfWidth = 2.8125f;
inline constexpr float kDesignedHalfHeight = 5.f;
// World units per canvas unit when the canvas (1080 across) spans the view.
inline constexpr float kUnitsPerCanvasUnit = 2 * kHalfWidth / 1080.f;

inline constexpr platform::Color kWall = platform::Color::FromBytes(44, 62, 124);
inline constexpr platform::Color kTopBand = platform::Color::FromBytes(12, 19, 46);
inline constexpr platform::Color kBarBack = platform::Color::FromBytes(30, 42, 88);
// The field's deep navy at the bottom, which the background fades into.
inline constexpr platform::Color kFieldBottom = platform::Color::FromBytes(8, 12, 32);
inline constexpr platform::Color kDanger{1.f, 0.32f, 0.42f, 0.55f};
inline constexpr platform::Color kShooter = platform::Color::FromBytes(150, 225, 255);
inline constexpr platform::Color kBall = platform::Color::FromBytes(235, 248, 255);
inline constexpr platform::Color kBallGlow{0.45f, 0.8f, 1.f, 0.35f};
inline constexpr platform::Color kGuideLine{1, 1, 1, 0.28f};
inline constexpr platform::Color kHint{1, 1, 1, 0.4f};

// Draw layers of the world, back to front.
enum Layer : int {
    kBackground = -100,
    kWalls = -10,
    kGuide = -5,
    kBlockGlow = -1,
    kBlocks = 0,
    kLabels = 1,
    kBalls = 5,
    kShooterLayer = 6,
    kSparks = 8,
    kEffects = 10,
};

}  // namespace volley::shell::look
