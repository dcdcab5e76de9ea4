#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "economy/statistics.h"
#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_shown_buttons.h"
#include "foundations/clock_holders.h"
#include "foundations/saved_keys.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/quest_list.h"
#include "rewards/quest_tracker.h"
#include "shell/game_scene_fixture.h"
#include "shell/scenes/game_scene.h"
#include "shooter/ball.h"
#include "widgets/scene_widgets.h"

namespace volley::shell {
namespace {

using platform::Ref;

class RewardPanelsTest : public testing::SceneTest {
protected:
    static constexpr int64_t kPlay = 900;  // frames of play in which balls destroy a block

    const Level& FirstQuest() const { return *BoostShopController::THIS->levels.at(0); }
    const Level& QuestOfType(Level::Type type) const {
        for (const Ref<Level>& quest : BoostShopController::THIS->levels) {
            if (quest->type == type) return *quest;
        }
        throw std::logic_error("no quest of that type in the shipped content");
    }
    bool Shown(const std::string& id) {
        for (const std::string& shown : platform::ShownButtonIds(engine.GetWorld()))
            if (shown == id) return true;
        return false;
    }
    // Every ball on the field, and the shooter's pooled ones, in the skin's picture.
    void ExpectBallsWear(const std::string& picture) {
        int balls = 0;
        for (const Ref<Ball>& ball : engine.GetWorld().FindAll<Ball>()) {
            EXPECT_EQ(ball->Object().GetComponent<platform::SpriteRenderer>()->pictureName, picture);
            ++balls;
        }
        EXPECT_GT(balls, 0);
    }
};

// A player one block short of "Destroy 100 blocks" plays until the balls
// finish it, collects its 5.000, buys the star ball and puts it on.
TEST_F(RewardPanelsTest, APlayerFinishesAQuestCollectsItAndPlaysWithABoughtSkin) {
    store.SetInt(SavedKeys::QuestProgression(0), 99);
    const std::string at = std::to_string(kPlay);
    auto frame = [&](int64_t later) { return std::to_string(kPlay + later); };
    Open("Game", true,
         at + " click hud.quests\n" + frame(5) + " click quests.collect.0\n" + frame(10) + " click quests.close\n" +
             frame(15) + " click hud.balls\n" + frame(20) + " click balls.buy.4\n" + frame(25) +
             " click balls.select.4\n" + frame(30) + " click balls.close\n");
    Frames(kPlay);
    ASSERT_TRUE(FirstQuest().IsReadyToCollect()) << "progress " << FirstQuest().progression;
    EXPECT_EQ(quest_list::CountReadyToCollect(BoostShopController::THIS->levels), 1);
    const DecimalValue before = Statistics::_instance->money;

    Frames(8);
    EXPECT_TRUE(FirstQuest().rewardCollected);
    EXPECT_EQ(Statistics::_instance->money, before + 5000);
    EXPECT_FALSE(Shown("quests.collect.0"));

    Frames(10);  // the ball shop is open and play stands still
    const DecimalValue beforeBuying = Statistics::_instance->money;
    Frames(10);
    EXPECT_EQ(store.GetInt(SavedKeys::IsBoughtBallSkin(4), 0), 1);
    EXPECT_EQ(Statistics::_instance->money, beforeBuying - 3500) << "paid from the game's running total";
    EXPECT_EQ(store.GetInt(SavedKeys::ACTIVE_BALL_ID, 0), 4);
    Frames(20);
    ExpectBallsWear("ball_star");

    // After a restart: the skin stays on and the quest stays collected.
    Open("Game");
    Frames(120);
    ExpectBallsWear("ball_star");
    EXPECT_TRUE(FirstQuest().rewardCollected);
    EXPECT_EQ(FirstQuest().progression, Level::kCollectedProgression);
}

TEST_F(RewardPanelsTest, QuestsOpenedAtOnceShowTheirSavedProgress) {
    store.SetInt(SavedKeys::QuestProgression(0), 40);
    Open("Game", true, "3 click hud.quests\n");
    Frames(10);
    ASSERT_TRUE(platform::Time::IsHeldBy(holders::kQuests));
    EXPECT_EQ(FirstQuest().progression, 40) << "loaded although the clock stood before the timed load";
    Frames(200);  // the panel stays open: the timed load still has not run
    EXPECT_EQ(FirstQuest().progression, 40);
}

TEST_F(RewardPanelsTest, TheMenusBallsWearTheSkinInUse) {
    store.SetInt(SavedKeys::IsBoughtBallSkin(4), 1);
    store.SetInt(SavedKeys::ACTIVE_BALL_ID, 4);
    Open("Menu");
    Frames(2);
    const auto balls = engine.GetWorld().FindAll<ActiveSkinSprite>();
    ASSERT_FALSE(balls.empty());
    for (const Ref<ActiveSkinSprite>& ball : balls) {
        EXPECT_EQ(ball->Object().GetComponent<platform::SpriteRenderer>()->pictureName, "ball_star");
    }
}

// Kept on purpose: the entries are stepped every frame while the quests panel
// is hidden, so the list and the badge are right whenever the panel opens. An
// entry unlocks at its level, follows its upgrade level and offers its reward
// with the panel never opened.
TEST_F(RewardPanelsTest, QuestEntriesAreSteppedWhileTheQuestsPanelIsHidden) {
    Open("Game");
    Frames(120);  // past the timed load
    const Level& entry = QuestOfType(Level::Type::tapLevel);  // unlocked from level 2, goal 10
    ASSERT_FALSE(IsShown(BoostShopController::THIS->questsPanel));
    EXPECT_FALSE(entry.isUnlocked);
    EXPECT_TRUE(entry.locked->ActiveSelf());

    store.SetInt(SavedKeys::CURRENT_LEVEL, 2);
    Frames(1);
    EXPECT_TRUE(entry.isUnlocked);
    EXPECT_FALSE(entry.locked->ActiveSelf());

    Statistics::_instance->tapDamageLevel = entry.allProgression;
    Frames(1);
    EXPECT_EQ(entry.progression, entry.allProgression);
    EXPECT_FLOAT_EQ(entry.FillAmount(), 1.f);
    EXPECT_TRUE(entry.showButton->ActiveSelf()) << "the collect button waits under the hidden panel";
    EXPECT_FALSE(IsShown(BoostShopController::THIS->questsPanel));
    Frames(1);  // the badge counts before the entries step
    EXPECT_TRUE(QuestTrackerOf(BoostShopController::THIS)->questCount->ActiveSelf()) << "the badge counts it";
}

// Kept on purpose: besides the save every 3 s, quest progress is written when
// the game scene is left and when the app goes to the background, so what was
// counted since the last timed save is not lost.
TEST_F(RewardPanelsTest, QuestProgressIsSavedWhenTheSceneIsLeftAndWhenTheAppGoesToTheBackground) {
    struct Away {
        const char* name;
        bool toTheBackground;  // else to the menu
    };
    for (const Away& away : {Away{"leaving for the menu", false}, Away{"going to the background", true}}) {
        SCOPED_TRACE(away.name);
        store.SetInt(SavedKeys::QuestProgression(5), 0);
        Open("Game");
        Frames(120);  // the first timed save ran at 1.5 s; the next is at 4.5 s
        const Level& entry = QuestOfType(Level::Type::completeLevel);
        ASSERT_EQ(entry.id, 5);
        quest_list::AddProgress(BoostShopController::THIS->levels, Level::Type::completeLevel, 2);
        EXPECT_EQ(store.GetInt(SavedKeys::QuestProgression(5), -1), 0);
        if (away.toTheBackground) {
            KeepProgressBeforeAway();  // what the app calls before it flushes the store
        } else {
            Tap("hud.menu");
            ASSERT_EQ(engine.Scenes().ActiveScene(), "Menu");
        }
        EXPECT_EQ(store.GetInt(SavedKeys::QuestProgression(5), -1), 2);
    }
}

}  // namespace
}  // namespace volley::shell
