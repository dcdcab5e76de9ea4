#include <gtest/gtest.h>

#include "engine/physics/detail/touch_tracker.h"

namespace volley::platform {
namespace {

SlotId Collider(uint32_t index) { return {index, 1}; }

// Many pairs at once (the table grows while in use), then steady steps.
TEST(TouchTrackerTest, PairsAreNewOnlyInTheirFirstStepAcrossGrowth) {
    TouchTracker tracker;
    for (uint32_t i = 0; i < 300; ++i) EXPECT_TRUE(tracker.MarkTouching(Collider(i), Collider(1000 + i)));
    EXPECT_FALSE(tracker.MarkTouching(Collider(1000), Collider(0)));  // either order, same pair
    tracker.EndStep();
    for (uint32_t i = 0; i < 300; ++i) EXPECT_FALSE(tracker.MarkTouching(Collider(1000 + i), Collider(i)));
    tracker.EndStep();
    tracker.EndStep();  // a step apart: touching again is new
    EXPECT_TRUE(tracker.MarkTouching(Collider(5), Collider(1005)));
}

TEST(TouchTrackerTest, ForgettingAColliderDropsOnlyItsPairs) {
    TouchTracker tracker;
    tracker.MarkTouching(Collider(1), Collider(2));
    tracker.MarkTouching(Collider(1), Collider(3));
    tracker.MarkTouching(Collider(4), Collider(5));
    tracker.EndStep();
    tracker.Forget(Collider(1));
    EXPECT_TRUE(tracker.MarkTouching(Collider(1), Collider(2)));
    EXPECT_TRUE(tracker.MarkTouching(Collider(3), Collider(1)));
    EXPECT_FALSE(tracker.MarkTouching(Collider(4), Collider(5)));
}

}  // namespace
}  // namespace volley::platform
