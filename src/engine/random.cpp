#include "engine/random.h"

#include <random>

namespace volley::platform {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

// Our own mapping, not the standard distributions, whose results differ
// between library versions: a seeded replay must draw the same everywhere.
int32_t Random::Range(int32_t a, int32_t b) {
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    uint64_t draw = Generator()() >> 32;
    return static_cast<int32_t>(a + static_cast<int64_t>((draw * span) >> 32));
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 − 1 reaches 1 exactly.
    uint64_t draw = Generator()() >> 40;
    return static_cast<float>(static_cast<double>(draw) / 16777215.0);
}

float Random::Range(float a, float b) {
    // In double, so a draw of exactly 1 lands exactly on b.
    return static_cast<float>(a + (static_cast<double>(b) - a) * Value());
}

void Random::SetSeed(uint64_t seed) { Generator().seed(seed); }

void Random::Reseed() { Generator().seed(std::random_device{}()); }

}  // namespace volley::platform
