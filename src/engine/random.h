#pragma once

#include <cstdint>

namespace volley::platform {

// The one generator every draw of the game goes through. Unseeded (from the
// system's entropy) unless a seed is set for tests and replays.
class Random {
public:
    // a ≤ result < b; returns a when b ≤ a.
    static int32_t Range(int32_t a, int32_t b);
    // a ≤ result ≤ b, both ends included.
    static float Range(float a, float b);
    // 0 ≤ result ≤ 1.
    static float Value();
    static void SetSeed(uint64_t seed);
    static void Reseed();  // back to unseeded
};

}  // namespace volley::platform
