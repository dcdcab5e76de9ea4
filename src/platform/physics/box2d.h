#pragma once

// The one door to Box2D: its headers and the conversions between its types
// and the engine's plain ones. Only the engine's physics adapter comes in here.
#include <box2d/box2d.h>

#include "platform/math_types.h"

namespace volley::platform {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float DegreesToRadians(float degrees) { return degrees * kDegToRad; }
inline float RadiansToDegrees(float radians) { return radians / kDegToRad; }

}  // namespace volley::platform
