/*
 * Runs the advert manager inside the real game scene against scripted services, and checks which
 * video is shown, what is paid and whether the game clock stands still. Most tests open the game,
 * let a video load, ask for an advert and then raise the service's notifications from other
 * threads. A frame follows before the checks, because that is when the game thread acts on them.
 * The payment counters and the request list keep growing within a test, so tests that loop compare
 * with values taken at the start of each round.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/game_api.h"
#include "engine/world.h"
#include "platform/asset_folder.h"
#include "rewards/boost_shop_controller.h"
#include "services/advert_fixture.h"
#include "shell/scene_catalog.h"
#include "support/temp_folder.h"

namespace volley::services {
namespace {

using platform::Ref;
using testing::AdvertFront;

TEST_F(AdvertFront, StartingUpInitialisesBothServicesAndLoadsAPrimaryVideo) {
    OpenGame();
    EXPECT_EQ(fallback.initializedWith, (std::vector<std::string>{"house-game-volley"}));
    EXPECT_EQ(primary.initializedWith, (std::vector<std::string>{"house-app-volley"}));
    EXPECT_EQ(primary.requestedUnits, (std::vector<std::string>{"house-rewarded-volley"}));
    EXPECT_EQ(Ads().loadedRewardedUnitId, "house-rewarded-volley");
}

TEST_F(AdvertFront, TestAdUnitsReplaceTheRewardedUnitAtStartUp) {
    // The manager is built by hand here because its fields must be set before EndBuild: the very
    // first request already has to carry the test unit. With OpenGame that request would be over
    // before the test could set the flag.
    platform::World& world = engine.GetWorld();
    world.BeginBuild();
    Ref<AdsManager> ads = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    world.Parts().Provide(ads);
    ads->primaryRewardedUnitIdAndroid = "unit-from-the-content-file";
    ads->useTestAdUnits = true;
    world.EndBuild();
    EXPECT_EQ(primary.requestedUnits, (std::vector<std::string>{primary.TestRewardedAdUnitId()}));
}

TEST_F(AdvertFront, AskingWithNothingLoadedStartsALoadAndLeavesTheGameRunning) {
    OpenGame();
    Ads().ShowRewardedAds();
    Frames(1);
    // One request came from opening the game and the second from asking. The first was never
    // finished, so there was nothing to show.
    EXPECT_EQ(primary.requests.size(), 2u);
    EXPECT_EQ(primary.shows, 0);
    EXPECT_FALSE(Ads().Playing());
    EXPECT_EQ(TimeScale(), 1.f);

    ShowLoadedPrimary();
    EXPECT_EQ(primary.shows, 1);
    ASSERT_TRUE(Ads().Playing());
    EXPECT_STREQ(Ads().Playing()->service, "primary");
    EXPECT_EQ(TimeScale(), 0.f);
}

// However the primary's video ends, the clock runs again and the next video loads.
TEST_F(AdvertFront, APrimaryVideoPaysOnlyWhenRewardedAndAlwaysLetsTheClockGo) {
    // Each row is one way a video can end. Eight raisers stand for a service that repeats its
    // reward from several threads, and they still earn one payment.
    struct Case {
        const char* name;
        int rewardedRaisers;  // threads raising the rewarded notification at once
        int paid;
    };
    OpenGame();
    for (const Case& c : {Case{"closed before the reward", 0, 0}, Case{"watched to the end", 1, 1},
                          Case{"rewarded many times over", 8, 1}}) {
        SCOPED_TRACE(c.name);
        const int paidBefore = Ads().PaidCount();
        const size_t loadsBefore = primary.requests.size();
        ShowLoadedPrimary();
        // FromThreads joins its threads before it returns, so every reward is raised before the
        // close that follows. With 0 raisers only the close arrives.
        FromThreads(c.rewardedRaisers, [this] { primary.RaiseRewarded(); });
        FromThreads(1, [this] { primary.RaiseClosed(); });
        Frames(1);
        EXPECT_EQ(Ads().PaidCount() - paidBefore, c.paid);
        EXPECT_FALSE(Ads().Playing());
        EXPECT_EQ(TimeScale(), 1.f);
        EXPECT_EQ(primary.requests.size(), loadsBefore + 1) << "the next video loads at once";
    }
}

// The boost shop's own hold keeps the game frozen after the video until the
// player closes the shop.
TEST_F(AdvertFront, AVideoWatchedWithTheBoostShopOpenPaysAndTheShopKeepsTheGameFrozen) {
    OpenGame();
    // The video is loaded but not shown, so that the tap on the shop's button is what starts it.
    primary.FinishLoad();
    Tap("hud.boosts");
    const int32_t before = store.GetInt(SavedKeys::PENTA_EARNINGS_COUNT, 0);
    Tap("boosts.penta.get");
    ASSERT_TRUE(Ads().Playing());
    EXPECT_EQ(Ads().Playing()->reward, RewardsType::PentaEarnings);
    // One thread raises both, which fixes their order: reward first, then close.
    FromThreads(1, [this] {
        primary.RaiseRewarded();
        primary.RaiseClosed();
    });
    Frames(1);
    EXPECT_EQ(store.GetInt(SavedKeys::PENTA_EARNINGS_COUNT, 0), before + 1);
    EXPECT_EQ(TimeScale(), 0.f) << "the shop is still open";
    // Time runs only after the last hold is gone. The advert let go of its own when it closed, and
    // this tap ends the shop's.
    Tap("boosts.close");
    EXPECT_EQ(TimeScale(), 1.f);
}

// Some platforms send the primary's reward after its close: the advert that
// closed last stays payable, once, until the next show begins.
TEST_F(AdvertFront, AVideoWatchedToTheEndPaysOnceWhicheverNotificationComesFirst) {
    using Order = ScriptedRewardedVideo::RewardOrder;
    struct Case {
        const char* name;
        Order order;
    };
    OpenGame();
    for (const Case& c : {Case{"reward before the close", Order::BeforeClose},
                          Case{"reward after the close", Order::AfterClose}}) {
        SCOPED_TRACE(c.name);
        primary.rewardOrder = c.order;
        // No shop button is tapped in this test, so the reward to be paid is set on the shop by
        // hand.
        BoostShopController::THIS->currentReward = RewardsType::PentaEarnings;
        // Taken anew in each round, because the first round already leaves the player one boost
        // richer.
        const int32_t owned = store.GetInt(SavedKeys::PENTA_EARNINGS_COUNT, 0);
        const int paid = Ads().PaidCount();
        ShowLoadedPrimary();
        FromThreads(1, [this] { primary.RaiseWatched(); });
        Frames(1);
        EXPECT_EQ(Ads().PaidCount(), paid + 1);
        EXPECT_EQ(store.GetInt(SavedKeys::PENTA_EARNINGS_COUNT, 0), owned + 1) << "the boost is owned";
        EXPECT_FALSE(Ads().Playing());
        EXPECT_EQ(TimeScale(), 1.f);

        // The advert has been paid by now, so these copies must find nothing left to pay, in
        // either order.
        FromThreads(2, [this] { primary.RaiseRewarded(); });  // late copies of the same reward
        Frames(1);
        EXPECT_EQ(Ads().PaidCount(), paid + 1) << "one reward per advert";
        EXPECT_EQ(store.GetInt(SavedKeys::PENTA_EARNINGS_COUNT, 0), owned + 1);
    }
}

// A video closed unrewarded stops being payable once the next show begins:
// a reward that comes then is the new advert's, or nobody's.
TEST_F(AdvertFront, ARewardAfterTheNextShowBeganNeverPaysTheAdvertBefore) {
    OpenGame();
    // Each of the three adverts carries a different reward, so the counts at the end show which of
    // them was paid and not just how many.
    BoostShopController::THIS->currentReward = RewardsType::MoneyPack;
    ShowLoadedPrimary();
    FromThreads(1, [this] { primary.RaiseClosed(); });
    Frames(1);

    // The next show is the fallback's: a primary reward pays neither advert.
    BoostShopController::THIS->currentReward = RewardsType::PentaEarnings;
    fallback.ready = true;
    // No new primary video has finished loading since the last one closed, so the ready fallback
    // takes this show.
    Ads().ShowRewardedAds();
    ASSERT_TRUE(Ads().Playing());
    FromThreads(1, [this] { primary.RaiseRewarded(); });
    Frames(1);
    EXPECT_EQ(Ads().PaidCount(), 0);
    fallback.Finish(ShowResult::Skipped);
    Frames(1);
    FromThreads(1, [this] { primary.RaiseRewarded(); });
    Frames(1);
    EXPECT_EQ(Ads().PaidCount(), 0) << "the last advert was the skipped fallback one";

    // The next show is the primary's again: the reward is the new advert's, paid once.
    BoostShopController::THIS->currentReward = RewardsType::TapBooster;
    ShowLoadedPrimary();
    // Three separate calls keep the order reward, close, reward. The last one arrives while the
    // closed advert could still be paid, and it must not pay a second time.
    FromThreads(1, [this] { primary.RaiseRewarded(); });
    FromThreads(1, [this] { primary.RaiseClosed(); });
    FromThreads(1, [this] { primary.RaiseRewarded(); });
    Frames(1);
    EXPECT_EQ(Ads().PaidCount(), 1);
    EXPECT_EQ(Ads().PaidCountOf(RewardsType::TapBooster), 1);
    EXPECT_EQ(Ads().PaidCountOf(RewardsType::MoneyPack), 0);
    EXPECT_EQ(Ads().PaidCountOf(RewardsType::PentaEarnings), 0);
}

// A video lost between the check and the show: a new load is asked for only
// once five real seconds have passed since the last one.
TEST_F(AdvertFront, AShowWithNoVideoReloadsOnlyAfterTheRequestTimeout) {
    OpenGame();
    const size_t loads = primary.requests.size();
    // Calls the primary's show directly, past the choice that ShowRewardedAds makes, to reach the
    // state where the expected video is gone.
    Ads().ShowPrimaryRewardedAd([](const RewardRecord&) {});
    EXPECT_EQ(primary.requests.size(), loads);
    EXPECT_FALSE(Ads().Playing());
    // At 60 frames a second this is 5 s, on top of the frame run by OpenGame, which puts the
    // start-up request beyond the timeout.
    Frames(5 * 60);
    Ads().ShowPrimaryRewardedAd([](const RewardRecord&) {});
    EXPECT_EQ(primary.requests.size(), loads + 1);
    EXPECT_FALSE(Ads().Playing()) << "nothing shown, nothing frozen";
}

TEST_F(AdvertFront, EachHandlerIsSubscribedOnceHoweverOftenVideosLoad) {
    OpenGame();
    // These four loads follow the one made at start-up. If each load subscribed again, there would
    // be five handlers and one video would notify five times.
    for (int i = 0; i < 4; ++i) Ads().LoadRewardedAd();
    EXPECT_EQ(primary.RewardedHandlers(), 1u);
    EXPECT_EQ(primary.ClosedHandlers(), 1u);
}

TEST_F(AdvertFront, ASecondCopyInALaterSceneRemovesItselfAndTheFirstKeepsWorking) {
    OpenGame();
    const AdsManager* first = AdsManager::THIS.Get();
    platform::Scenes::LoadNow("Menu");
    // Gives the second copy time to start and remove itself before the managers are counted.
    Frames(2);
    EXPECT_EQ(AdsManager::THIS.Get(), first);
    EXPECT_EQ(platform::FindObjectsOf<AdsManager>().size(), 1u);
    EXPECT_EQ(primary.initializedWith.size(), 1u) << "the copy initialised nothing";
    // Shows that the survivor still works after the copy is gone, and not merely that it exists.
    ShowLoadedPrimary();
    EXPECT_EQ(primary.shows, 1);
    EXPECT_EQ(TimeScale(), 0.f);
}

// The scene changed while the video played: the reward waits for the next
// scene's boost shop instead of reaching into the one that is gone.
TEST_F(AdvertFront, ARewardEarnedAfterTheSceneChangedIsPaidByTheNextScenesShop) {
    OpenGame();
    // The video starts in the Game scene and is still playing when the scene is replaced, so the
    // shop it was asked from no longer exists when the reward arrives.
    ShowLoadedPrimary();
    platform::Scenes::LoadNow("Menu");
    Frames(2);
    FromThreads(1, [this] {
        primary.RaiseRewarded();
        primary.RaiseClosed();
    });
    Frames(1);
    // The payment counts as made even when no shop is there to take it. RewardWaiting is what
    // tells a delivered reward from one held back.
    EXPECT_EQ(Ads().PaidCount(), 1);
    // A scene with a boost shop of its own pays at once; one without keeps it waiting.
    EXPECT_EQ(Ads().RewardWaiting(), !BoostShopController::THIS);
    platform::Scenes::LoadNow("Game");
    Frames(2);
    EXPECT_FALSE(Ads().RewardWaiting());
}

TEST_F(AdvertFront, WithThePrimaryDisabledTheFallbackServesAndAMissingVideoIsLoaded) {
    OpenGame();
    // The flag is turned off after start-up, when the primary's first request has already gone
    // out. FinishLoad therefore still gives it a video, which must stay unshown.
    Ads().primaryEnabled = false;
    primary.FinishLoad();
    fallback.ready = true;
    Ads().ShowRewardedAds();
    Frames(1);
    EXPECT_EQ(primary.shows, 0) << "a loaded primary video is never shown";
    EXPECT_EQ(fallback.shownPlacements, (std::vector<std::string>{"rewardedVideo"}));
    ASSERT_TRUE(Ads().Playing());
    EXPECT_STREQ(Ads().Playing()->service, "fallback");
    EXPECT_EQ(TimeScale(), 0.f);
    fallback.Finish(ShowResult::Finished);
    Frames(1);
    EXPECT_EQ(Ads().PaidCount(), 1);
    EXPECT_EQ(TimeScale(), 1.f);

    // Nothing ready on the fallback: the primary already holds a video, so nothing loads...
    const size_t loads = primary.requests.size();
    // The fallback's single video was used up above, so this ask finds neither service able to
    // show one.
    Ads().ShowRewardedAds();
    EXPECT_EQ(primary.requests.size(), loads);
    // ...until it has none.
    primary.LoseVideo();
    Ads().ShowRewardedAds();
    EXPECT_EQ(primary.requests.size(), loads + 1);
    EXPECT_EQ(primary.shows, 0);
}

TEST_F(AdvertFront, AFallbackVideoThatFailsOrIsSkippedPaysNothingAndFreesTheClock) {
    OpenGame();
    for (ShowResult result : {ShowResult::Failed, ShowResult::Skipped}) {
        SCOPED_TRACE(ShowResultName(result));
        // Made ready again in each round because a show uses the video up.
        fallback.ready = true;
        Ads().ShowRewardedAds();
        Frames(1);
        // Checked before the video ends, so that the 1 below proves a release and not a clock that
        // never stopped.
        EXPECT_EQ(TimeScale(), 0.f);
        FromThreads(1, [&] { fallback.Finish(result); });
        Frames(1);
        EXPECT_EQ(Ads().PaidCount(), 0);
        EXPECT_FALSE(Ads().Playing());
        EXPECT_EQ(TimeScale(), 1.f);
    }
}

TEST_F(AdvertFront, RequestsNameTheTestDevicesInOrderAndTagChildDirectedTreatmentWhenSet) {
    OpenGame();
    struct Case {
        bool targetChildren;
        std::vector<std::string> devices;
    };
    // The last case turns the children's setting off again after it was on, which shows that the
    // tag does not carry over from one request to the next.
    for (const Case& c : {Case{false, {}}, Case{true, {"pixel-7", "tablet-2"}}, Case{false, {"pixel-7"}}}) {
        Ads().targetChildren = c.targetChildren;
        Ads().testDevices = c.devices;
        Ads().LoadRewardedAd();
        const AdRequest& request = primary.requests.back();
        // The simulator comes first in every request, even with no devices listed, and the
        // configured ones follow in their own order.
        std::vector<std::string> expectedDevices{"SIMULATOR"};
        expectedDevices.insert(expectedDevices.end(), c.devices.begin(), c.devices.end());
        EXPECT_EQ(request.testDevices, expectedDevices);
        if (c.targetChildren) {
            EXPECT_EQ(request.childDirected, std::optional<bool>(true));
            EXPECT_EQ(request.extras, (std::map<std::string, std::string>{{"is_designed_for_families", "true"}}));
        } else {
            // The setting is left out altogether when off. An absent value is not the same as an
            // explicit false, which would also be sent.
            EXPECT_FALSE(request.childDirected.has_value());
            EXPECT_TRUE(request.extras.empty());
        }
    }
}

TEST_F(AdvertFront, AnEmptyPrimaryUnitLoadsNothingAndTheFallbackStillServes) {
    OpenGame();
    // Emptied only after the game opened, so the start-up load has already happened and the test
    // compares with that count instead of zero.
    Ads().primaryRewardedUnitIdAndroid = "";
    const size_t loads = primary.requests.size();
    Ads().ShowRewardedAds();
    EXPECT_EQ(primary.requests.size(), loads);
    fallback.ready = true;
    Ads().ShowRewardedAds();
    EXPECT_EQ(fallback.shownPlacements.size(), 1u);
}

// The game's content file with the primary's rewarded unit left empty.
class EmptyPrimaryUnit : public AdvertFront {
protected:
    // Kept as a member so that the altered content file still exists when a test opens the scene,
    // after the constructor has returned.
    test_support::TempFolder folder{"volley-adverts"};

    EmptyPrimaryUnit() {
        std::ifstream shipped(platform::AssetFolder() / "content" / "game.json");
        nlohmann::json content = nlohmann::json::parse(shipped);
        content["adverts"]["primaryRewardedUnitId"] = "";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // RegisterScenes is given its path.
        std::ofstream(folder.Path() / "game.json") << content.dump();
        shell::RegisterScenes(engine.Scenes(), folder.Path() / "game.json");
    }
};

TEST_F(EmptyPrimaryUnit, NoPrimaryVideoIsEverLoadedAndTheFallbackServesAndPays) {
    OpenGame();
    EXPECT_EQ(Ads().primaryRewardedUnitIdAndroid, "");
    EXPECT_EQ(primary.initializedWith.size(), 1u) << "the service still starts";
    // Each round waits 6 s, longer than the 5 s timeout, so the timeout cannot be the reason that
    // no request is made.
    for (int ask = 0; ask < 3; ++ask) {
        Ads().ShowRewardedAds();
        Frames(6 * 60);  // past the reload timeout each time
    }
    EXPECT_TRUE(primary.requests.empty());
    // Nothing subscribes to the close until a load is made, and with an empty unit none is.
    EXPECT_EQ(primary.ClosedHandlers(), 0u);
    EXPECT_EQ(primary.shows, 0);

    fallback.ready = true;
    Ads().ShowRewardedAds();
    ASSERT_TRUE(Ads().Playing());
    EXPECT_STREQ(Ads().Playing()->service, "fallback");
    fallback.Finish(ShowResult::Finished);
    Frames(1);
    EXPECT_EQ(Ads().PaidCount(), 1);
}

TEST_F(AdvertFront, WithNoServiceAtAllNothingIsShownPaidOrFrozen) {
    // Replaces the fixture's services before the game opens, so the manager starts with none. It
    // has to stay alive until the end of the test.
    ScopedServices none({});
    OpenGame();
    Ads().ShowRewardedAds();
    Frames(5);
    EXPECT_FALSE(Ads().Playing());
    EXPECT_EQ(Ads().ShownCount(), 0);
    EXPECT_EQ(TimeScale(), 1.f);
}

}  // namespace
}  // namespace volley::services
