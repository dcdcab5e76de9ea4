#pragma once

#include <cstdint>

namespace volley::platform {

// What one frame asked of the rasteriser, so the cost of a frame can be read
// off: a software renderer pays for every draw call and every covered pixel,
// and more for a blended pixel than for an opaque one.
struct DrawStats {
    int64_t drawCalls = 0;
    double pixels = 0;         // covered area; overlaps count each time
    double blendedPixels = 0;  // the part of it that is blended
};

}  // namespace volley::platform
