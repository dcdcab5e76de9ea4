#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/handle.h"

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

    struct Pair {
        uint64_t low, high;
        bool operator==(const Pair&) const = default;
    };

    // A set of pairs in one flat table that keeps its storage when cleared,
    // so a steady step allocates nothing. Handles never pack to zero, which
    // marks an empty slot.
    class PairSet {
    public:
        // Room for a crowded field up front: the first busy steps do not grow it.
        PairSet();
        bool Insert(Pair pair);
        bool Contains(Pair pair) const;
        void Clear();
        // Drops every pair holding the collider.
        void ForgetCollider(uint64_t collider);
        size_t Size() const { return count_; }
        void Swap(PairSet& other) noexcept;

    private:
        size_t SlotOf(Pair pair) const;
        void Grow();

        std::vector<Pair> slots_;
        std::vector<Pair> kept_;  // scratch while forgetting
        size_t count_ = 0;
    };

private:
    static Pair MakePair(SlotId a, SlotId b);

    PairSet last_;
    PairSet now_;
};

}  // namespace volley::platform
