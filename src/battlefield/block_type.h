#pragma once

#include <cstdint>

namespace volley {

// The shape of a block, set in its template; it decides which pictures the
// block takes at set-up and whether half-life recolours it.
enum class BlockType : int32_t {
    TriangleBlock = 0,
    SquareBlock = 1,
    BossBlock = 2,  // keeps its own picture and colours
};

}  // namespace volley
