#pragma once

#include "engine/render/text_mesh.h"
#include "platform/math_types.h"

namespace volley {

// Rooms for a block's hit points, in the block's own units (its picture spans
// -0.5 to 0.5): inside the rim, a little clear of it. A number stands at its
// block's largest font size and shrinks only when it would cross the rim.
namespace block_label_room {

// The clearance kept between a number and the rim.
inline constexpr float kClearance = 0.03f;

// Half the square's inner side, less the clearance.
float SquareHalf();
// The room of a square block, about its centre.
platform::TextRoom Square();
// A box about `centre` (a boss keeps its caption above its number).
platform::TextRoom Box(platform::Vec2 centre, platform::Vec2 half);
// The room of a right triangle with its right angle at the bottom left:
// the number moves into the right angle and shrinks only when the slanted
// edge would cut it.
platform::TextRoom Triangle();

}  // namespace block_label_room
}  // namespace volley
