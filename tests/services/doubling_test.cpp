/*
 * Presses the buttons that double a level-up bonus or the offline income, and checks the money
 * after a house advert was watched to its end or, for the bonus, closed early. Each test brings
 * the panel up, taps its offer, runs some frames of the advert and taps it closed. The amounts are
 * compared before and after, and the clock must stay stopped until the panel itself is closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/statistics.h"
#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/local_clock.h"
#include "foundations/saved_keys.h"
#include "services/house_fixture.h"

namespace volley::services {
namespace {

using testing::kAdvertFrames;

// The panels' "double it" over the house adverts, pressed as a player does.
class Doubling : public testing::HouseAdverts {
protected:
    // The offline test sets a fixed time on a clock shared by the whole process. Resetting it in
    // the destructor covers tests that stop at a failed check too.
    ~Doubling() override { platform::LocalClock::UseSystemClock(); }

    // One block short of level 2, whose bonus is 850 x 2 x 2.
    void PlayToALevelUp() {
        // The store must be filled before the game opens, or the scene would start from another
        // block count.
        store.SetInt(SavedKeys::DESTROYED_BLOCKS, 109);
        OpenWith(true, true);
        // The game plays by itself until a block breaks. The limit of 3000 frames keeps a run
        // without a hit from going on forever.
        for (int frame = 0; frame < 3000 && !Shown("levelup.double"); ++frame) Frames(1);
        ASSERT_TRUE(Shown("levelup.double"));
    }
    bool Shown(const std::string& id) {
        for (const std::string& shown : platform::ShownButtonIds(engine.GetWorld()))
            if (shown == id) return true;
        return false;
    }
    DecimalValue Money() { return Statistics::_instance->money; }
};

using DoublingTheLevelUpBonus = Doubling;
using DoublingTheOfflineIncome = Doubling;

TEST_F(DoublingTheLevelUpBonus, AnAdvertWatchedToItsEndPaysTheBonusOnceMore) {
    PlayToALevelUp();
    // Taken once the panel is up, so the 3400 measured below is the extra payment alone.
    const DecimalValue before = Money();
    Tap("levelup.double");
    Frames(kAdvertFrames);
    Tap("advert.close");
    EXPECT_EQ(Money() - before, DecimalValue(3400));
    EXPECT_FALSE(Shown("levelup.double")) << "each bonus is doubled once";
    EXPECT_TRUE(engine.GetWorld().FindByName("LevelUpPanel Doubled")->ActiveInHierarchy());
    // The level-up panel still holds the game until it is collected.
    EXPECT_EQ(engine.Clock().TimeScale(), 0.f);
    Tap("levelup.close");
    EXPECT_EQ(engine.Clock().TimeScale(), 1.f);
}

TEST_F(DoublingTheLevelUpBonus, ClosingTheAdvertEarlyPaysNothingAndTheOfferStays) {
    PlayToALevelUp();
    const DecimalValue before = Money();
    Tap("levelup.double");
    // A third of 361 is 120 frames, about 2 of the advert's 6 seconds.
    Frames(kAdvertFrames / 3);
    Tap("advert.close");
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(Shown("levelup.double"));
    EXPECT_EQ(engine.Clock().TimeScale(), 0.f) << "the level-up panel is still open";
}

TEST_F(DoublingTheOfflineIncome, TheAmountOfferedIsPaidOnceMoreAndTheOfferGoes) {
    store.SetInt(SavedKeys::OFFLINE, 2);
    store.SetString(SavedKeys::OLD_LOGIN_TIME, "12/18/2023 09:50:00");
    // Ten minutes after the saved login. It must be set before the game opens, which is when the
    // time away is worked out.
    platform::LocalClock::StartAt({2023, 12, 18, 10, 0, 0});
    OpenWith(true, true);
    ASSERT_TRUE(Shown("offline.double"));
    // The 5 is already paid before any advert, and watching one adds the same 5 again.
    EXPECT_EQ(Money(), DecimalValue(5));
    Tap("offline.double");
    Frames(kAdvertFrames);
    Tap("advert.close");
    EXPECT_EQ(Money(), DecimalValue(10));
    EXPECT_FALSE(Shown("offline.double"));
    EXPECT_TRUE(engine.GetWorld().FindByName("OfflineIncomePanel Doubled")->ActiveInHierarchy());
    Tap("offline.close");
    EXPECT_EQ(engine.Clock().TimeScale(), 1.f);
}

}  // namespace
}  // namespace volley::services
