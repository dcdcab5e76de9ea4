/*
 * Plays the game scene with the bot supplying the input of each frame, then reads the outcome from
 * the bot's tally, the state dump and the game's single instances. Play opens the scene, creates
 * the bot and replaces the fixture's loop with one that asks the bot for input. Saved levels and
 * money are therefore stored before Play, and frames are run after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "autoplay/bot.h"
#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "foundations/saved_keys.h"
#include "shell/game_scene_fixture.h"
#include "shooter/player.h"

// The bot on the real game scene: one finger, the buttons the screen shows.
namespace volley::autoplay {
namespace {

class BotTest : public shell::testing::SceneTest {
protected:
    std::optional<Bot> bot;

    void Play(Style style, bool returning = true) {
        Open("Game", returning);
        // The bot must exist before the first frame runs, since the loop's lambda dereferences the
        // optional.
        bot.emplace(style);
        loop = std::make_unique<app::HeadlessLoop>(
            engine, [this](int64_t) { return bot->NextFrame(engine.GetWorld()); });
    }
    bool PanelOpen(const std::string& name) {
        const auto panels = Dump()["panels"];
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    // A bought level raises this sum by one, so it equals the number of purchases only when all
    // six tracks start at 0.
    int32_t TrackLevels() {
        const Statistics& s = *Statistics::_instance;
        return s.maxBallNumLevel + s.damageLevel + s.tapDamageLevel + s.ballSpeedLevel + s.offlineLevel +
               s.fireRateLevel;
    }
};

TEST_F(BotTest, OnAFirstLaunchClosesTheTutorialSoTheWavesComeIn) {
    Play(Style::Idle, /*returning=*/false);
    Frames(120);
    EXPECT_FALSE(PanelOpen("tutorial"));
    EXPECT_GE(Dump()["waveNum"].get<int>(), 1);
}

TEST_F(BotTest, ActiveSteersTheShooterAndTapsBlocks) {
    Play(Style::Active);
    // This is 2400 frames, or 40 seconds of play at 60 frames a second.
    Frames(60 * 40);
    EXPECT_GT(bot->Tally().steers, 0);
    EXPECT_GT(bot->Tally().taps, 0);
    EXPECT_NE(Player::_instance->difference.x, 0.f) << "aimed off the straight-up start";
}

TEST_F(BotTest, IdleNeverSteersOrTaps) {
    Play(Style::Idle);
    Frames(60 * 40);
    EXPECT_EQ(bot->Tally().steers, 0);
    EXPECT_EQ(bot->Tally().taps, 0);
    EXPECT_FLOAT_EQ(Player::_instance->difference.x, 0.f);
}

TEST_F(BotTest, BuysLevelsThroughTheUpgradePanelAndClosesIt) {
    store.SetString(SavedKeys::MONEY, "5000000");
    Play(Style::Active);
    Frames(60 * 10);
    EXPECT_GT(bot->Tally().purchases, 0);
    EXPECT_EQ(TrackLevels(), bot->Tally().purchases) << "every press it counted bought a level";
    Frames(60 * 2);
    EXPECT_FALSE(PanelOpen("upgrades"));
}

// The bot reads each track's level off the panel: with every track at its
// top but ball damage, and too little money, it buys nothing and saves for
// ball damage; given the price, it buys that level and no other.
TEST_F(BotTest, ReadsTheLevelsOffThePanelAndSavesForTheLevelWorthMost) {
    for (const auto& [key, level] : {std::pair{SavedKeys::MAX_BALL_NUM, 45}, std::pair{SavedKeys::TAP_DAMAGE, 100},
                                     std::pair{SavedKeys::BALL_SPEED, 15}, std::pair{SavedKeys::OFFLINE, 15},
                                     std::pair{SavedKeys::FIRE_RATE, 21}, std::pair{SavedKeys::BALL_DAMAGE, 28}}) {
        store.SetInt(key, level);
    }
    store.SetString(SavedKeys::MONEY, "1000");
    Play(Style::Active);
    Frames(60 * 8);
    EXPECT_EQ(bot->Tally().purchases, 0);
    EXPECT_EQ(bot->Tally().savingFor, "ballDamage");

    // That is 3,658,350, the price of the step from level 28 to 29. The money already there comes
    // on top, so the bot can afford this level.
    Statistics::_instance->AddMoney(DecimalValue(150 * 29 * 29 * 29));
    Frames(60 * 8);
    EXPECT_EQ(bot->Tally().purchases, 1);
    EXPECT_EQ(Statistics::_instance->damageLevel, 29);
}

TEST_F(BotTest, LeavesNoLevelUpOrGameOverStanding) {
    Play(Style::Casual);
    Frames(30);
    LevelBar& bar = *LevelBar::_instance;
    bar.destroyedBlocks = bar.allBlocksToUpgrade;
    // Two frames are enough for the panel to show and too few for the bot to have closed it; the
    // 30 frames after the check are for the closing.
    Frames(2);
    ASSERT_TRUE(PanelOpen("levelUp"));
    Frames(30);
    EXPECT_FALSE(PanelOpen("levelUp"));

    // A count below zero brings up the game-over panel, as a full bar brought up the level-up one.
    bar.destroyedBlocks = -1;
    Frames(2);
    ASSERT_TRUE(PanelOpen("gameOver"));
    Frames(30);
    EXPECT_FALSE(PanelOpen("gameOver"));
    EXPECT_EQ(bot->Tally().playOns, 1);
    // A holder left behind would keep the clock stopped even with the panel gone.
    EXPECT_EQ(Dump()["clockHolders"].size(), 0u) << "play goes on";
}

}  // namespace
}  // namespace volley::autoplay
