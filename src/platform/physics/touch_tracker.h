#pragma once

#include <cstddef>
#include <functional>
#include <cstdint>
#include <unordered_set>

#include "platform/engine/handle.h"

namespace volley::platform {

// Which pairs of colliders touch, step by step. A pair is new when it touches
// at the end of this step and did not at the end of the last one. Pairs are
// kept by collider, not by Box2D fixture, so remaking a collider's fixtures
// (a zone scaled every frame) does not count as a new entry.
class TouchTracker {
public:
    // Marks the pair touching in this step; true the first time it is marked
    // in a step when it was not touching in the step before.
    bool MarkTouching(SlotId a, SlotId b);
    // Closes the step: what touched now is what touched last.
    void EndStep();
    // A collider leaving the world forgets its pairs, so switching it back on
    // inside a zone is a new entry.
    void Forget(SlotId collider);

private:
    struct Pair {
        uint64_t low, high;
        bool operator==(const Pair&) const = default;
    };
    struct PairHash {
        size_t operator()(const Pair& pair) const {
            return std::hash<uint64_t>{}(pair.low * 0x9E3779B97F4A7C15ull ^ pair.high);
        }
    };
    static Pair MakePair(SlotId a, SlotId b);

    std::unordered_set<Pair, PairHash> last_;
    std::unordered_set<Pair, PairHash> now_;
};

}  // namespace volley::platform
