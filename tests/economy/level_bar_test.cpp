/*
 * Checks the level bar by writing its count of destroyed blocks, advancing a frame and reading the
 * texts, panels, money, saved keys, quests and clock. A full bar raises the level, a count below
 * zero ends the game, and both stop time until their hold is released. BuildEconomy() makes
 * statistics, bar and boost shop together, and Open() adds the frame in which they start. Values
 * that the start should read must therefore be stored before Open().
 */
#include <gtest/gtest.h>

#include <string>

#include "foundations/clock_holders.h"
#include "economy/level_progress.h"
#include "foundations/saved_keys.h"
#include "support/game_fixture.h"

namespace volley::testing {
namespace {

class LevelBarTest : public GameTest {
protected:
    // BuildEconomy() refills these on each scene build, so they refer to the newest scene.
    StatisticsRig stats;
    LevelBarRig bar;
    platform::Ref<BoostShopController> shop;

    void BuildEconomy() {
        stats = MakeStatistics();
        bar = MakeLevelBar();
        // Two completeLevel quests with another kind between them, so a test can tell "every
        // matching quest" from "the first one".
        shop = MakeBoostShop({Level::Type::completeLevel, Level::Type::destroyBlock, Level::Type::completeLevel});
    }
    // Builds a new scene on each call. A reference from an earlier call belongs to the earlier
    // scene and must not be used again.
    LevelBar& Open() {
        Build([&] { BuildEconomy(); });
        Frames(1);
        return *bar.levelBar;
    }
    // Looks the bar up afresh each time, so it stays right after a scene reload, unlike a
    // reference kept from Open().
    LevelBar& levelBar() { return *bar.levelBar; }
    Statistics& statistics() { return *stats.statistics; }
    int32_t QuestProgress(size_t index) { return shop->levels.at(index)->progression; }
};

TEST_F(LevelBarTest, FreshInstallStartsAtLevelOneWithAnEmptyBar) {
    LevelBar& b = Open();
    EXPECT_EQ(LevelBar::_instance, bar.levelBar);
    EXPECT_EQ(b.level, 1);
    EXPECT_EQ(b.destroyedBlocks, 0);
    EXPECT_EQ(b.allBlocksToUpgrade, 110);
    EXPECT_EQ(b.lv1->text, "LEVEL  1");
    EXPECT_EQ(b.progress->text, "0 / 110");
    EXPECT_FLOAT_EQ(b.fillImage->fillAmount, 0.f);
    EXPECT_FALSE(bar.upgradeButton->ActiveSelf());
}

TEST_F(LevelBarTest, StartReadsTheSavedLevelAndProgress) {
    struct Case {
        int32_t level;
        int32_t target;
    };
    // The cases sit around changes in the target. Levels 2 and 14 fit 100 + 10 per level, 15 jumps
    // by 25 to 265, and 69 and 200 share 850, so the target stops growing.
    const Case cases[] = {{2, 120}, {14, 240}, {15, 265}, {68, 840}, {69, 850}, {200, 850}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        store.SetInt(SavedKeys::CURRENT_LEVEL, c.level);
        store.SetInt(SavedKeys::DESTROYED_BLOCKS, 37);
        LevelBar& b = Open();
        EXPECT_EQ(b.level, c.level);
        EXPECT_EQ(b.allBlocksToUpgrade, c.target);
        EXPECT_EQ(b.lv1->text, "LEVEL  " + std::to_string(c.level));
        EXPECT_EQ(b.progress->text, "37 / " + std::to_string(c.target));
        EXPECT_FLOAT_EQ(b.fillImage->fillAmount, 37.f / static_cast<float>(c.target));
    }
}

TEST_F(LevelBarTest, FullBarRaisesTheLevelPaysTheBonusAndPauses) {
    LevelBar& b = Open();
    // Exactly the target of level 1, which is enough: the bar need not be exceeded.
    b.destroyedBlocks = 110;
    Frames(1);
    EXPECT_EQ(b.level, 2);
    EXPECT_EQ(statistics().money, DecimalValue(3400));
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "3400");
    EXPECT_EQ(b.upgradeBonus->text, "3.40K");
    EXPECT_EQ(b.lv1->text, "LEVEL  2");
    EXPECT_EQ(b.destroyedBlocks, 0);
    EXPECT_EQ(b.allBlocksToUpgrade, 120);
    EXPECT_EQ(b.progress->text, "0 / 120");
    EXPECT_FLOAT_EQ(b.fillImage->fillAmount, 0.f);
    // Both keys are already stored in the frame of the level-up, without waiting for the delayed
    // save.
    EXPECT_EQ(StoredInt(SavedKeys::CURRENT_LEVEL), 2);
    EXPECT_EQ(StoredInt(SavedKeys::DESTROYED_BLOCKS), 0);
    EXPECT_FLOAT_EQ(statistics().blockSpeed, BlockSpeedAt(2));
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.f);
    EXPECT_TRUE(b.upgradePanel->ActiveSelf());
    EXPECT_TRUE(b.upgradeEffect->ActiveSelf());
    EXPECT_FALSE(b.gameOverPanel->ActiveSelf());
}

TEST_F(LevelBarTest, LevelUpCountsForEveryCompleteLevelQuestOnly) {
    LevelBar& b = Open();
    b.destroyedBlocks = 110;
    Frames(1);
    EXPECT_EQ(QuestProgress(0), 1);
    EXPECT_EQ(QuestProgress(1), 0);
    EXPECT_EQ(QuestProgress(2), 1);
}

TEST_F(LevelBarTest, BarOneShortOfFullWaits) {
    LevelBar& b = Open();
    // One below the target of 110; several frames pass to show that the bar does not fill by
    // itself.
    b.destroyedBlocks = 109;
    Frames(3);
    EXPECT_EQ(b.level, 1);
    EXPECT_EQ(b.progress->text, "109 / 110");
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.f);
}

TEST_F(LevelBarTest, NoLevelUpWhileTheUpgradeButtonIsShown) {
    LevelBar& b = Open();
    bar.upgradeButton->SetActive(true);
    b.destroyedBlocks = 150;
    Frames(3);
    EXPECT_EQ(b.level, 1);
    // The count may run past the target while the level-up is held back. Nothing is lost: the
    // level rises in the first frame after the button is hidden.
    EXPECT_EQ(b.progress->text, "150 / 110");
    bar.upgradeButton->SetActive(false);
    Frames(1);
    EXPECT_EQ(b.level, 2);
}

TEST_F(LevelBarTest, ProgressBelowZeroIsGameOverWithFiveBlocksLeft) {
    LevelBar& b = Open();
    statistics().AddMoney(500);
    b.destroyedBlocks = 5 - 11;  // a block reached the bottom with 5 left
    Frames(1);
    // The test writes -6 and expects 5, the count from before the 11 was taken off.
    EXPECT_EQ(b.destroyedBlocks, 5);
    EXPECT_EQ(b.progress->text, "5 / 110");
    EXPECT_TRUE(b.gameOverPanel->ActiveSelf());
    EXPECT_TRUE(b.gameOverEffect->ActiveSelf());
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.f);
    // A game over keeps the level and the money.
    EXPECT_EQ(b.level, 1);
    EXPECT_EQ(statistics().money, DecimalValue(500));
}

TEST_F(LevelBarTest, ClosingAPanelResumesPlayOnlyOnceNothingElseHoldsTheClock) {
    LevelBar& b = Open();
    b.destroyedBlocks = -1;
    Frames(1);
    ASSERT_FLOAT_EQ(platform::Time::TimeScale(), 0.f);
    // A second holder on top of the game over. Time runs again only when the last one lets go, in
    // whatever order they release.
    platform::Time::Hold(holders::kBoostShop);
    b.SetTimeScaleBack(holders::kGameOver);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.f) << "the boost shop still holds it";
    b.SetTimeScaleBack(holders::kLevelUp);  // not held: changes nothing
    platform::Time::Release(holders::kBoostShop);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.f);
}

TEST_F(LevelBarTest, DoublingButtonsNoteTheRewardForTheNextAdvert) {
    Open();
    AskToDoubleLevelUpMoney();
    EXPECT_EQ(shop->currentReward, RewardsType::DoubleMoney);
    AskToDoubleOfflineMoney();
    EXPECT_EQ(shop->currentReward, RewardsType::OfflineDoubleMoney);
}

TEST_F(LevelBarTest, DoublingButtonsDoNothingWithoutABoostShop) {
    Build([&] { bar = MakeLevelBar(); });
    Frames(1);
    // Makes sure no shop from an earlier scene is still registered; otherwise the calls below
    // would not test the missing case.
    ASSERT_FALSE(BoostShopController::THIS);
    EXPECT_NO_THROW(AskToDoubleLevelUpMoney());
    EXPECT_NO_THROW(AskToDoubleOfflineMoney());
}

TEST_F(LevelBarTest, LevelMoneyAndTracksSurviveASceneReload) {
    // Registered by name so that the first load and the reload run the same builder, each time
    // pointing the rigs at the new objects.
    engine.Scenes().Register("Game", [&](platform::World&) { BuildEconomy(); });
    engine.LoadFirstScene("Game");
    Frames(1);
    statistics().AddMoney(1000);
    // Costs 150 of the 1000 and takes the damage to 2 at damage level 1, which the checks after
    // the reload look for.
    statistics().UpgradeBallDamage();
    levelBar().destroyedBlocks = 110;
    Frames(1);
    // The level-up stopped the clock, so it is released before the wait for the delayed save.
    levelBar().SetTimeScaleBack(holders::kLevelUp);
    // Written after the level-up has set the count back to 0, so 12 is progress within level 2.
    levelBar().destroyedBlocks = 12;
    RunSeconds(10.1);  // the delayed save keeps the progress

    platform::Scenes::LoadNow("Game");
    Frames(1);
    Frames(1);
    EXPECT_EQ(levelBar().level, 2);
    EXPECT_EQ(levelBar().destroyedBlocks, 12);
    EXPECT_EQ(levelBar().lv1->text, "LEVEL  2");
    // 1000 earned, 150 spent and 3400 as the level-up bonus make 4250.
    EXPECT_EQ(statistics().money, DecimalValue(1000 - 150 + 3400));
    EXPECT_EQ(statistics().moneyText->text, "4.250");
    EXPECT_EQ(statistics().damageLevel, 1);
    EXPECT_EQ(statistics().ballDamage, DecimalValue(2));
    EXPECT_FLOAT_EQ(statistics().blockSpeed, BlockSpeedAt(2));
}

}  // namespace
}  // namespace volley::testing
