/*
 * Plays house adverts on the real game scene through the ads manager and checks when they are
 * ready, when they pay and when the game clock runs again. The tests count frames against the
 * fixture's load and advert lengths, and close the advert card by its button. A video has to be
 * loaded before it can be shown, and showing it uses it up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "services/house_fixture.h"

namespace volley::services {
namespace {

using testing::HouseAdverts;
using testing::kAdvertFrames;
using testing::kLoadFrames;

// The parameter picks the service: true for the primary, false for the fallback.
class HouseAdvertToTheEnd : public HouseAdverts, public ::testing::WithParamInterface<bool> {};

TEST_P(HouseAdvertToTheEnd, PaysOnceAndClosingItLetsTheGameRun) {
    {
        const bool usePrimary = GetParam();
        // Exactly one service is installed, so the advert shown can come from no other.
        OpenWith(usePrimary, !usePrimary);
        ASSERT_TRUE(usePrimary ? Ads().IsPrimaryRewardedVideoReady() : Ads().GetRewardedFallbackReady());
        Ads().ShowRewardedAds();
        Frames(1);
        EXPECT_TRUE(CardShown());
        EXPECT_EQ(engine.Clock().TimeScale(), 0.f);
        Frames(kAdvertFrames);
        // Earned: the card waits for the player to close it.
        EXPECT_TRUE(CardShown());
        EXPECT_EQ(Ads().PaidCount(), usePrimary ? 1 : 0) << "the fallback reports when it closes";
        Tap("advert.close");
        EXPECT_FALSE(CardShown());
        EXPECT_EQ(Ads().PaidCount(), 1);
        EXPECT_EQ(engine.Clock().TimeScale(), 1.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Services, HouseAdvertToTheEnd, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Primary" : "Fallback");
                         });

TEST_F(HouseAdverts, ClosingTheAdvertEarlyPaysNothing) {
    OpenWith(true, true);
    Ads().ShowRewardedAds();
    // 180 of the 361 frames, so the card is closed about halfway, before anything is earned.
    Frames(kAdvertFrames / 2);
    Tap("advert.close");
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Ads().PaidCount(), 0);
    EXPECT_EQ(Ads().ShownCount(), 1);
    EXPECT_EQ(engine.Clock().TimeScale(), 1.f);
    // The primary's video was used up; the fallback serves the next request at once.
    Ads().ShowRewardedAds();
    ASSERT_TRUE(Ads().Playing());
    EXPECT_STREQ(Ads().Playing()->service, "fallback");
}

TEST_F(HouseAdverts, APrimaryVideoIsReadyOnlyAfterItsLoadTime) {
    // Set up by hand because OpenWith would already run all the load frames.
    installed = std::make_unique<ScopedServices>(OutsideServices{&primary, nullptr, nullptr, nullptr});
    Open("Game");
    // 111 frames are too few; the 10 run further down complete the 121.
    Frames(kLoadFrames - 10);
    EXPECT_FALSE(Ads().IsPrimaryRewardedVideoReady());
    Ads().ShowRewardedAds();
    EXPECT_FALSE(Ads().Playing());
    Frames(10);
    EXPECT_TRUE(Ads().IsPrimaryRewardedVideoReady());
}

}  // namespace
}  // namespace volley::services
