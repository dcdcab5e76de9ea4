/*
 * Tells new touches from continuing ones by comparing two hash sets, one for the step under way
 * and one for the step before. Marks go into the current set, and EndStep, called after the last
 * mark, turns it into the previous one.
 */
#include "engine/physics/detail/touch_tracker.h"

#include <algorithm>
#include <utility>

namespace volley::platform {

TouchTracker::Pair TouchTracker::MakePair(SlotId a, SlotId b) {
    // Sorting makes the order of arguments irrelevant: packed values 9 and 4 give {4, 9} either
    // way.
    uint64_t first = a.Packed(), second = b.Packed();
    return {std::min(first, second), std::max(first, second)};
}

bool TouchTracker::MarkTouching(SlotId a, SlotId b) {
    Pair pair = MakePair(a, b);
    // Insert must come first: a continuing pair has to be recorded even though the answer is
    // false.
    return now_.Insert(pair) && !last_.Contains(pair);
}

void TouchTracker::EndStep() {
    last_.Swap(now_);
    now_.Clear();
}

void TouchTracker::Forget(SlotId collider) {
    last_.ForgetCollider(collider.Packed());
    now_.ForgetCollider(collider.Packed());
}

TouchTracker::PairSet::PairSet() {
    constexpr size_t kPairsAtOnce = 512;
    // 1024 slots hold 512 pairs; the 513th makes the table grow.
    slots_.assign(2 * kPairsAtOnce, Pair{0, 0});
    kept_.reserve(kPairsAtOnce);
}

// Linear probing in a power-of-two table kept at most half full.
size_t TouchTracker::PairSet::SlotOf(Pair pair) const {
    const size_t mask = slots_.size() - 1;
    // The mask needs a power-of-two size. The probe below ends because at least half the slots are
    // empty.
    size_t slot = static_cast<size_t>((pair.low * 0x9E3779B97F4A7C15ull ^ pair.high) * 0xBF58476D1CE4E5B9ull >> 17) & mask;
    while (slots_[slot].low != 0 && !(slots_[slot] == pair)) slot = (slot + 1) & mask;
    return slot;
}

bool TouchTracker::PairSet::Insert(Pair pair) {
    // Must precede taking the slot reference, since growing replaces the storage.
    if (2 * (count_ + 1) > slots_.size()) Grow();
    Pair& slot = slots_[SlotOf(pair)];
    if (slot.low != 0) return false;
    slot = pair;
    ++count_;
    return true;
}

bool TouchTracker::PairSet::Contains(Pair pair) const {
    return count_ != 0 && slots_[SlotOf(pair)].low != 0;
}

void TouchTracker::PairSet::Clear() {
    if (count_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), Pair{0, 0});
    count_ = 0;
}

void TouchTracker::PairSet::ForgetCollider(uint64_t collider) {
    kept_.clear();
    bool any = false;
    for (const Pair& pair : slots_) {
        if (pair.low == 0) continue;
        if (pair.low == collider || pair.high == collider) {
            any = true;
        } else {
            kept_.push_back(pair);
        }
    }
    if (!any) return;
    // Emptying single slots would cut probe runs and hide pairs stored further along, so the
    // survivors are inserted again.
    Clear();
    for (const Pair& pair : kept_) Insert(pair);
}

void TouchTracker::PairSet::Swap(PairSet& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(count_, other.count_);
}

void TouchTracker::PairSet::Grow() {
    std::vector<Pair> old;
    old.swap(slots_);
    slots_.assign(std::max<size_t>(64, 2 * old.size()), Pair{0, 0});
    // Reset because Insert counts each pair again as it finds its place under the new mask.
    count_ = 0;
    for (const Pair& pair : old) {
        if (pair.low != 0) Insert(pair);
    }
}

}  // namespace volley::platform
