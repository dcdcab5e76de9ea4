/*
 * Checks which upgrades RankTracks offers, and at what price, without running the game. KitOf
 * builds the levels owned and Field the situation, and Find looks up one track in the resulting
 * choices, where a null result means the track is not offered. Several tests change a single
 * input, such as the share of shots held back or the tap rate, and watch a track enter the list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/purchase_value.h"

// What the bot makes of a level before it buys it, from the game's own rules.
namespace volley::autoplay {
namespace {

Kit KitOf(int balls, int damage, int tap, int speed, int offline, int fire) {
    Kit kit;
    const int levels[] = {balls, damage, tap, speed, offline, fire};
    // Levels are matched to tracks by position, so the array must follow the order of kTrackNames
    // and have an entry for each name; a new track needs a new parameter here.
    for (size_t i = 0; i < kTrackNames.size(); ++i) kit.SetLevel(kTrackNames[i], levels[i]);
    return kit;
}

// The pointer leads into the given vector. On a temporary it is good for a null check within the
// same expression and no longer.
const TrackChoice* Find(const std::vector<TrackChoice>& choices, std::string_view track) {
    auto found = std::find_if(choices.begin(), choices.end(), [track](const TrackChoice& c) { return c.track == track; });
    return found == choices.end() ? nullptr : &*found;
}

Situation Field(int level, double hp) {
    // Fields not set here keep their defaults, which the tests take to mean that no shot is held
    // back and the bot does not tap.
    Situation situation;
    situation.playerLevel = level;
    situation.fieldHp.assign(30, hp);
    return situation;
}

TEST(PurchaseValue, BallsAndSpeedCountOnlyWhileTheLimitHoldsShotsBack) {
    const Kit kit = KitOf(5, 20, 10, 2, 0, 10);
    Situation free = Field(20, 300);
    EXPECT_EQ(Find(RankTracks(kit, free), "maxBallNum"), nullptr) << "no shot waits, so a ball adds nothing";
    EXPECT_EQ(Find(RankTracks(kit, free), "ballSpeed"), nullptr);
    Situation held = free;
    held.heldShare = 0.5;
    ASSERT_NE(Find(RankTracks(kit, held), "maxBallNum"), nullptr);
    ASSERT_NE(Find(RankTracks(kit, held), "ballSpeed"), nullptr);
    EXPECT_GT(KillsPerSecond(KitOf(6, 20, 10, 2, 0, 10), kit, held), KillsPerSecond(kit, kit, held));
}

TEST(PurchaseValue, TapsCountAtTheBotsTapRateAndOfflineIncomeNever) {
    const Kit kit = KitOf(5, 20, 10, 2, 0, 10);
    Situation still = Field(20, 300);
    EXPECT_EQ(Find(RankTracks(kit, still), "tapDamage"), nullptr) << "a bot that never taps";
    Situation tapping = still;
    tapping.tapsPerSecond = 6;
    EXPECT_NE(Find(RankTracks(kit, tapping), "tapDamage"), nullptr);
    EXPECT_EQ(Find(RankTracks(kit, tapping), "offline"), nullptr);
}

// Ball damage jumps at its 30th level (68 to 114): from level 28 the bot
// weighs two levels together and saves for the jump.
TEST(PurchaseValue, AJumpInBallDamageIsSeenAhead) {
    const Kit kit = KitOf(5, 28, 10, 2, 0, 21);
    // Kept in a variable because damage, below, points into it.
    const std::vector<TrackChoice> choices = RankTracks(kit, Field(30, 2000));
    const TrackChoice* damage = Find(choices, "ballDamage");
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->levelsAhead, 2);
    // Two levels are weighed, but the price is that of the next one alone: 150 * 29 * 29 * 29 =
    // 3,658,350.
    EXPECT_DOUBLE_EQ(damage->price, 150.0 * 29 * 29 * 29);
}

TEST(PurchaseValue, TracksAtTheirTopAreNotOffered) {
    const Kit kit = KitOf(45, 5, 100, 15, 15, 21);
    const std::vector<TrackChoice> choices = RankTracks(kit, Field(10, 50));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices.front().track, "ballDamage");
}

}  // namespace
}  // namespace volley::autoplay
