/*
 * Drives quest entries through loading, counting, saving, unlocking and collecting, in a small
 * scene built for each test. MakeQuests turns a list of specs into entries held by one saver
 * component, whose routine loads the saved values and later writes them back, while Count adds
 * progress to the same list directly. Time matters throughout: a test has to run past the load
 * before its counting lasts, and it sees saved progress only after a timed save, a SaveAll or the
 * end of the scene. The key-value store outlives a rebuilt scene, which is how the reload tests
 * work.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/game_api.h"
#include "engine/game_object.h"
#include "foundations/clock_holders.h"
#include "foundations/clock_holders.h"
#include "foundations/saved_keys.h"
#include "rewards/level.h"
#include "rewards/quest_list.h"
#include "support/game_fixture.h"

namespace volley::testing {
namespace {

using platform::ObjectRef;
using platform::Ref;

// Runs the quest save routine over its own list, as the boost shop does.
class QuestSaver : public platform::Behaviour<QuestSaver> {
public:
    quest_list::Levels levels;
    // The routine gets a pointer to the list and not a copy, so it works on the same entries the
    // tests count on, and the list has to live as long as the routine runs.
    void OnStart() override { StartRoutine(quest_list::SaveQuestProgression(&levels)); }
};

// An empty spec is already a usable quest: break 10 blocks, open from level 1, for 500 money.
// Tests name only the members they care about, and designated initialisers must follow the order
// declared here.
struct QuestSpec {
    Level::Type type = Level::Type::destroyBlock;
    int32_t goal = 10;
    int32_t levelToUnlock = 1;
    Level::RewardKind reward = Level::RewardKind::money;
    int32_t rewardValue = 500;
};

class QuestTest : public GameTest {
protected:
    Ref<QuestSaver> saver;
    Ref<Statistics> statistics;

    // The entries with their row widgets (bar, lock, collect button, mark), ids from 0.
    void MakeQuests(const std::vector<QuestSpec>& specs, bool withStatistics = true) {
        Build([&] {
            // A scene without Statistics plays the part of the menu. The member then keeps
            // whatever an earlier call left in it, so only in-game cases may read it.
            if (withStatistics) statistics = MakeStatistics().statistics;
            saver = world().CreateObject("Quests")->AddComponent<QuestSaver>();
            for (size_t i = 0; i < specs.size(); ++i) {
                ObjectRef row = world().CreateObject("Row", Canvas());
                auto quest = world().CreateObject("Quest", saver->ObjectHandle())->AddComponent<Level>();
                // The id selects the saved keys, so a second MakeQuests call with the same specs
                // reads back what the first scene saved.
                quest->id = static_cast<int32_t>(i);
                quest->type = specs[i].type;
                quest->allProgression = specs[i].goal;
                quest->levelToUnlock = specs[i].levelToUnlock;
                quest->rewardKind = specs[i].reward;
                quest->rewardValue = specs[i].rewardValue;
                quest->fillBar = world().CreateObject("Bar", row)->AddComponent<platform::UiImage>();
                quest->locked = world().CreateObject("Lock", row);
                quest->showButton = world().CreateObject("Collect", row);
                quest->completedIndicator = world().CreateObject("Done", row);
                saver->levels.push_back(quest);
            }
        });
    }
    Level& Quest(size_t i) { return *saver->levels[i]; }
    // Goes straight to the list and bypasses the game's events, so these tests depend on neither a
    // shop nor a listener.
    void Count(Level::Type type, int32_t n) { quest_list::AddProgress(saver->levels, type, n); }
    // Past the routine's first load (0.5 s) and its first save (1.5 s).
    void SetUpQuests() { RunSeconds(0.6); }
};

TEST_F(QuestTest, AnEntryUnlocksAtItsLevelAndCountsOnlyFromThen) {
    // Level 4 is one short of the 5 the quest asks for. Writing 5 below unlocks it after one
    // frame, so the bound is inclusive.
    store.SetInt(SavedKeys::CURRENT_LEVEL, 4);
    MakeQuests({{.levelToUnlock = 5}});
    SetUpQuests();
    Count(Level::Type::destroyBlock, 3);
    Frames(1);
    EXPECT_FALSE(Quest(0).isUnlocked);
    EXPECT_EQ(Quest(0).progression, 0) << "a locked entry keeps 0, whatever happens";
    EXPECT_TRUE(Quest(0).locked->ActiveSelf());

    store.SetInt(SavedKeys::CURRENT_LEVEL, 5);
    Frames(1);
    EXPECT_TRUE(Quest(0).isUnlocked);
    EXPECT_FALSE(Quest(0).locked->ActiveSelf());
    // The three blocks counted while locked are not made up for: the result is 3 of 10, a fill of
    // 0.3, and not 6.
    Count(Level::Type::destroyBlock, 3);
    Frames(1);
    EXPECT_EQ(Quest(0).progression, 3);
    EXPECT_FLOAT_EQ(Quest(0).fillBar->fillAmount, 0.3f);
}

TEST_F(QuestTest, CountingAddsToItsOwnTypeAndStopsAtTheLargestCount) {
    MakeQuests({{.type = Level::Type::tapDamage}, {.type = Level::Type::destroyBlock}});
    SetUpQuests();
    Count(Level::Type::tapDamage, 7);
    EXPECT_EQ(Quest(0).progression, 7);
    EXPECT_EQ(Quest(1).progression, 0);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // 7 plus (max - 10) is max - 3, which still fits. The next call would overflow a plain 32-bit
    // sum, so the two calls test both sides of the limit.
    Count(Level::Type::tapDamage, kMax - 10);
    Count(Level::Type::tapDamage, kMax);
    EXPECT_GT(Quest(0).progression, 0) << "no wrap to a negative count";
    RunSeconds(1.5);
    // Saves the huge count by hand, so the rebuilt scene loads it whatever the timed saves have
    // done.
    quest_list::SaveAll(saver->levels);
    MakeQuests({{.type = Level::Type::tapDamage}, {.type = Level::Type::destroyBlock}});
    SetUpQuests();
    Frames(1);
    EXPECT_TRUE(Quest(0).IsReadyToCollect()) << "a huge count reads back as the finished quest it was";
}

TEST_F(QuestTest, ACollectedEntryReloadsDoneAndNeverCountsAgain) {
    // Both quests are saved at 12 of 10, and only the collected flag tells them apart. The flag
    // makes the first one load as kCollectedProgression instead of 12.
    store.SetInt(SavedKeys::QuestProgression(0), 12);
    store.SetInt(SavedKeys::QuestCollected(0), 1);
    store.SetInt(SavedKeys::QuestProgression(1), 12);
    MakeQuests({{}, {}});
    SetUpQuests();
    EXPECT_TRUE(Quest(0).rewardCollected);
    EXPECT_EQ(Quest(0).progression, Level::kCollectedProgression);
    EXPECT_TRUE(Quest(0).completedIndicator->ActiveSelf());
    EXPECT_FALSE(Quest(0).showButton->ActiveSelf());
    EXPECT_TRUE(Quest(1).showButton->ActiveSelf()) << "the finished, uncollected one offers its reward";
    EXPECT_EQ(quest_list::CountReadyToCollect(saver->levels), 1);
    Count(Level::Type::destroyBlock, 5);
    EXPECT_EQ(Quest(0).progression, Level::kCollectedProgression);
}

// Upgrade-level entries follow the live level in the game and the saved one
// in the menu.
TEST_F(QuestTest, UpgradeLevelEntriesFollowTheLevelItself) {
    // The goal is 10 in each case. The fill stops at 1 but the progression does not: level 14
    // gives a progression of 14 and a fill of 1, level 9 gives 0.9.
    struct Case {
        Level::Type type;
        bool inGame;
        int32_t level;
        float fill;
    };
    const Case cases[] = {
        {Level::Type::tapLevel, true, 9, 0.9f},        {Level::Type::tapLevel, true, 10, 1.f},
        {Level::Type::tapLevel, true, 14, 1.f},        {Level::Type::fireRateLevel, true, 10, 1.f},
        {Level::Type::tapLevel, false, 10, 1.f},       {Level::Type::fireRateLevel, false, 5, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " in game " << c.inGame);
        MakeQuests({{.type = c.type}}, c.inGame);
        // The in-game branch writes only the live field and the menu branch only the saved key, so
        // a quest reading the wrong source shows the wrong level.
        if (c.inGame) {
            Frames(1);
            (c.type == Level::Type::tapLevel ? statistics->tapDamageLevel : statistics->fireRateLevel) = c.level;
        } else {
            store.SetInt(c.type == Level::Type::tapLevel ? SavedKeys::TAP_DAMAGE : SavedKeys::FIRE_RATE, c.level);
        }
        SetUpQuests();
        EXPECT_EQ(Quest(0).progression, c.level);
        EXPECT_FLOAT_EQ(Quest(0).FillAmount(), c.fill);
    }
}

TEST_F(QuestTest, CollectingPaysOnceAndOnlyForAReachedGoal) {
    // All three entries keep the default type and goal, so the single count of 10 blocks below
    // finishes them together.
    MakeQuests({{.reward = Level::RewardKind::money, .rewardValue = 500},
                {.reward = Level::RewardKind::pentaEarnings, .rewardValue = 3},
                {.reward = Level::RewardKind::profileIcon, .rewardValue = 2}});
    SetUpQuests();
    const DecimalValue before = statistics->money;
    Quest(0).CollectReward();
    EXPECT_EQ(statistics->money, before) << "goal not reached yet";
    EXPECT_FALSE(Quest(0).rewardCollected);

    Count(Level::Type::destroyBlock, 10);
    Frames(1);
    for (size_t i = 0; i < 3; ++i) {
        Quest(i).CollectReward();
        // The second call must change nothing: the totals below allow 500 money and 3 boosts,
        // where paying twice would give 1000 and 6.
        Quest(i).CollectReward();
        EXPECT_TRUE(Quest(i).rewardCollected);
        // The collected flag is in the store right after the call. Were it to wait for the next
        // timed save, a scene left in between could offer the reward again.
        EXPECT_EQ(StoredInt(SavedKeys::QuestCollected(static_cast<int64_t>(i))), 1);
    }
    EXPECT_EQ(statistics->money, before + 500);
    EXPECT_EQ(StoredText(SavedKeys::MONEY), (before + 500).ToString());
    EXPECT_EQ(StoredInt(SavedKeys::PENTA_EARNINGS_COUNT), 3);
    EXPECT_EQ(quest_list::CountReadyToCollect(saver->levels), 0);
}

TEST_F(QuestTest, InTheMenuMoneyGoesToTheSavedTotal) {
    // The menu scene has no Statistics to hold live money, so the reward is added to the saved
    // text: 1000 + 250.
    store.SetString(SavedKeys::MONEY, "1000");
    MakeQuests({{.goal = 1, .rewardValue = 250}}, false);
    SetUpQuests();
    Count(Level::Type::destroyBlock, 1);
    Frames(1);
    Quest(0).CollectReward();
    EXPECT_EQ(StoredText(SavedKeys::MONEY), "1250");
}

TEST_F(QuestTest, TheLoadOverwritesEarlyCountingAndSavesRunOnGameTime) {
    store.SetInt(SavedKeys::QuestProgression(0), 4);
    MakeQuests({{}});
    Frames(2);
    // Two frames are far short of the load at 0.5 s, so these 2 blocks are lost and the saved 4
    // wins, not 6.
    Count(Level::Type::destroyBlock, 2);
    RunSeconds(0.6);
    EXPECT_EQ(Quest(0).progression, 4) << "counting before the load is overwritten by it";

    Count(Level::Type::destroyBlock, 1);
    RunSeconds(1.0);  // the first save, at 1.5 s
    EXPECT_EQ(StoredInt(SavedKeys::QuestProgression(0)), 5);

    Count(Level::Type::destroyBlock, 1);
    // Holding the clock stops game time, which the save routine waits on, so ten more seconds
    // bring no save. The release has to name the same holder.
    platform::Time::Hold(holders::kQuests);  // the quests panel is open
    RunSeconds(10);
    EXPECT_EQ(StoredInt(SavedKeys::QuestProgression(0)), 5) << "nothing is saved while the clock stands";
    platform::Time::Release(holders::kQuests);
    // The block counted before the hold was kept in memory, and the next timed save writes it: 5 +
    // 1.
    RunSeconds(3.1);
    EXPECT_EQ(StoredInt(SavedKeys::QuestProgression(0)), 6);
}

TEST_F(QuestTest, LeavingTheSceneKeepsTheLatestCount) {
    store.SetInt(SavedKeys::QuestProgression(0), 4);
    MakeQuests({{}});
    Frames(1);
    Count(Level::Type::destroyBlock, 2);
    // Building an empty scene tears the old one down. The entry holds only the 2 early blocks at
    // that point, and saving them would replace the player's 4.
    Build([] {});
    EXPECT_EQ(StoredInt(SavedKeys::QuestProgression(0)), 4) << "an entry never loaded leaves its saved value";

    MakeQuests({{}});
    SetUpQuests();
    Count(Level::Type::destroyBlock, 2);
    quest_list::SaveAll(saver->levels);  // what going to the background does
    EXPECT_EQ(StoredInt(SavedKeys::QuestProgression(0)), 6);
    // Counted after SaveAll, so the 7 can only come from the save made when the scene ends: 4
    // loaded, then 2, then 1.
    Count(Level::Type::destroyBlock, 1);
    Build([] {});
    EXPECT_EQ(StoredInt(SavedKeys::QuestProgression(0)), 7);
}

}  // namespace
}  // namespace volley::testing
