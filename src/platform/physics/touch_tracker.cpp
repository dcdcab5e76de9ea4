/*
 * Tells new touches from lasting ones with two sets, one for this step and one for the last.
 */
#include "platform/physics/touch_tracker.h"

#include <algorithm>

namespace volley::platform {

TouchTracker::Pair TouchTracker::MakePair(SlotId a, SlotId b) {
    // Ordered by value, so (a, b) and (b, a) are the same pair.
    uint64_t first = a.Packed(), second = b.Packed();
    return {std::min(first, second), std::max(first, second)};
}

bool TouchTracker::MarkTouching(SlotId a, SlotId b) {
    Pair pair = MakePair(a, b);
    // The insert comes first because a lasting touch must be recorded for the next step too.
    return now_.insert(pair).second && !last_.contains(pair);
}

void TouchTracker::EndStep() {
    last_.swap(now_);
    now_.clear();
}

void TouchTracker::Forget(SlotId collider) {
    uint64_t id = collider.Packed();
    std::erase_if(last_, [id](const Pair& pair) { return pair.low == id || pair.high == id; });
    std::erase_if(now_, [id](const Pair& pair) { return pair.low == id || pair.high == id; });
}

}  // namespace volley::platform
