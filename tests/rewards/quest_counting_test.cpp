/*
 * Posts one game event at a time to the game's shared event list and compares the progression of
 * six quests with a row of expected numbers. The fixture builds a boost shop holding one quest per
 * counted type, so one index means the same type in the shop's list, in the expected row and in
 * the result of Counts. A second fixture builds no shop and checks that posting the same kind of
 * event then does no harm.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "foundations/game_events.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/quest_counting.h"
#include "rewards/quest_list.h"
#include "support/case_names.h"
#include "support/game_fixture.h"

// Each fact of the game counts toward the quests of its own kind, on the live
// boost shop, through the game's fact list.
namespace volley::testing {
namespace {

// The order is shared by the shop's quests and by every expected row below, so a type added in the
// middle shifts the meaning of all the rows.
constexpr std::array kCounted = {Level::Type::destroyBlock, Level::Type::laserDestroy, Level::Type::tapDamage,
                                 Level::Type::perfectWave,  Level::Type::destroyBoss,  Level::Type::completeLevel};

struct FactCase {
    const char* name;
    GameEvent fact;
    std::array<int32_t, kCounted.size()> counts;  // in the order of kCounted
};

void PrintTo(const FactCase& c, std::ostream* out) { *out << c.name; }

class QuestCounting : public GameTest, public ::testing::WithParamInterface<FactCase> {
protected:
    platform::Ref<BoostShopController> shop;

    void SetUp() override {
        Build([&] { shop = MakeBoostShop({kCounted.begin(), kCounted.end()}); });
        Frames(1);
        quest_list::SetupAll(shop->levels);
    }
    std::array<int32_t, kCounted.size()> Counts() const {
        std::array<int32_t, kCounted.size()> counts{};
        for (size_t i = 0; i < counts.size(); ++i) counts[i] = shop->levels[i]->progression;
        return counts;
    }
};

TEST_P(QuestCounting, AFactCountsTowardItsOwnQuestsOnly) {
    // Without a live shop the all-zero row would pass without proving anything, so the test stops
    // here.
    ASSERT_TRUE(BoostShopController::THIS);
    GameEvents::OfTheGame().Post(GetParam().fact);
    EXPECT_EQ(Counts(), GetParam().counts);
}

// A laser break counts for two quests, as a block and as a laser kill. Tap damage adds its amount,
// 7, while reaching level 3 adds 1 and not 3.
INSTANTIATE_TEST_SUITE_P(
    Facts, QuestCounting,
    ::testing::Values(FactCase{"block broken by a ball", BlockDestroyed{BlockSource::Ball}, {1, 0, 0, 0, 0, 0}},
                      FactCase{"block broken by a tap", BlockDestroyed{BlockSource::Tap}, {1, 0, 0, 0, 0, 0}},
                      FactCase{"block broken by the laser", BlockDestroyed{BlockSource::Laser}, {1, 1, 0, 0, 0, 0}},
                      FactCase{"tap damage", TapDamageDealt{7}, {0, 0, 7, 0, 0, 0}},
                      FactCase{"wave cleared", WaveCleared{}, {0, 0, 0, 1, 0, 0}},
                      FactCase{"boss beaten", BossBeaten{}, {0, 0, 0, 0, 1, 0}},
                      FactCase{"level up", LevelUp{3}, {0, 0, 0, 0, 0, 1}},
                      FactCase{"money earned", MoneyEarned{DecimalValue(40), Income::Taps}, {0, 0, 0, 0, 0, 0}}),
    case_names::ByName{});

class QuestCountingWithoutAShop : public GameTest {};

TEST_F(QuestCountingWithoutAShop, FactsCountNowhere) {
    quest_counting::ListenToTheGame();
    Build([] {});
    Frames(1);
    // A shop left alive would turn this into the ordinary counting case.
    ASSERT_FALSE(BoostShopController::THIS);
    EXPECT_NO_THROW(GameEvents::OfTheGame().Post(BlockDestroyed{BlockSource::Laser}));
    EXPECT_NO_THROW(GameEvents::OfTheGame().Post(LevelUp{2}));
}

}  // namespace
}  // namespace volley::testing
