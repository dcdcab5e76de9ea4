#pragma once

#include <cstdint>

namespace volley::platform {

// White noise in -1..1 fixed by the sample index, so a made sound never
// varies and draws nothing from the game's random numbers.
inline float FixedNoiseAt(std::uint32_t i) {
    i ^= i >> 16;
    i *= 0x7feb352dU;
    i ^= i >> 15;
    i *= 0x846ca68bU;
    i ^= i >> 16;
    return float(i) / 2147483648.f - 1.f;
}

}  // namespace volley::platform
