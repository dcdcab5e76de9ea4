/*
 * Checks which block is picked as the target and where the finger should point to shoot at it.
 * Field builds a view by hand, with the shooter at (270, 300) and a no-steer height of 260, and
 * each test places its blocks around that. Both functions return an empty result when they lack
 * what they need: blocks for the target, a shooter for the aim.
 */
#include <gtest/gtest.h>

#include "autoplay/field_aim.h"

namespace volley::autoplay {
namespace {

using platform::Vec2;

// A phone screen with the shooter low in the middle and no interface.
shell::PlayerView Field(std::vector<shell::SeenBlock> blocks) {
    shell::PlayerView view;
    view.scene = "Game";
    view.screen = {540, 960};
    view.shooter = Vec2{270, 300};
    view.noSteerHeight = 260;
    view.blocks = std::move(blocks);
    return view;
}

TEST(MostThreatening, IsTheLowestBlock) {
    // The lowest block stands second in the list, so picking the first or the last entry would
    // fail.
    const auto view = Field({{{100, 800}, 20, 5}, {{400, 500}, 20, 5}, {{250, 650}, 20, 5}});
    ASSERT_TRUE(MostThreatening(view));
    EXPECT_FLOAT_EQ(MostThreatening(view)->centre.x, 400);
}

TEST(MostThreatening, AmongBlocksAboutAsLowTakesTheOneWithMostAround) {
    // Two about as low; the right one sits in a cluster.
    const auto view =
        Field({{{100, 500}, 20, 5}, {{420, 510}, 20, 5}, {{440, 560}, 20, 5}, {{400, 560}, 20, 5}, {{460, 600}, 20, 5}});
    // The block at x = 100 is 10 lower than the one at x = 420, but it stands alone, so the small
    // difference in height must not decide.
    EXPECT_GT(MostThreatening(view)->centre.x, 300);
    EXPECT_FALSE(MostThreatening(Field({})));
}

TEST(AimPoint, LiesOnTheLineToTheTargetAboveTheBandAndOffEveryBlock) {
    const auto view = Field({{{270, 800}, 30, 5}, {{270, 420}, 30, 5}});
    const auto point = AimPoint(view, {270, 800});
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 270, 0.01) << "straight up the line";
    EXPECT_GT(point->y, view.noSteerHeight);
    // 30 * 1.3 is 39, so heights from 381 to 459 are ruled out.
    EXPECT_GT(std::abs(point->y - 420), 30 * 1.3f) << "not on the block in the way";
}

TEST(AimPoint, AimsPastATargetThatIsDownInTheBand) {
    const auto view = Field({{{400, 280}, 20, 5}});
    const auto point = AimPoint(view, {400, 280});
    ASSERT_TRUE(point);
    EXPECT_GT(point->y, view.noSteerHeight);
    // Still on the line from the shooter through the target.
    const Vec2 along = Vec2{400, 280} - *view.shooter, reached = *point - *view.shooter;
    // The cross product of the two offsets is 0 when they are parallel; the bound of 1 leaves room
    // for rounding.
    EXPECT_NEAR(along.x * reached.y - along.y * reached.x, 0, 1);
}

TEST(AimPoint, NeedsAShooter) {
    auto view = Field({{{270, 800}, 30, 5}});
    view.shooter.reset();
    EXPECT_FALSE(AimPoint(view, {270, 800}));
}

}  // namespace
}  // namespace volley::autoplay
