/*
 * Opens the game scene at a fixed local time on a chosen last opening and checks what is paid,
 * shown, logged and stored. The outcome hangs on the gap between the two times: under three
 * minutes nothing is paid and the old time stays, from there the whole minutes pay up to twelve
 * hours. A track at level zero, a time in the future and an unreadable text pay nothing. The store
 * and the clock must be set before the scene opens, because the reward is settled during its first
 * frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/statistics.h"
#include "engine/game_object.h"
#include "engine/local_clock.h"
#include "engine/ui/ui_text.h"
#include "foundations/clock_holders.h"
#include "foundations/saved_values.h"
#include "platform/log.h"
#include "shell/game_scene_fixture.h"
#include "support/case_names.h"
#include "support/error_log_capture.h"

namespace volley::shell {
namespace {

using platform::LocalClock;

// The expected text "12/18/2023 10:00:00" in the tests is this moment in the saved format, month
// first, so the two have to change together.
constexpr platform::LocalDateTime kNow{2023, 12, 18, 10, 0, 0};

class OfflineIncomeScene : public testing::SceneTest {
protected:
    // A member, so it is already listening when a test opens the scene and the reward lines are
    // written.
    platform::LogTap log;

    // The local clock is set through static calls and would otherwise stay at kNow for the tests
    // that run afterwards.
    ~OfflineIncomeScene() override { LocalClock::UseSystemClock(); }

    // The game scene opened at kNow by a player with the offline track at
    // `offlineLevel` (10% at level 2) and `stored` as the last counted opening.
    void OpenAt(std::optional<std::string> stored, int offlineLevel = 2) {
        store.SetInt(SavedKeys::OFFLINE, offlineLevel);
        // Without a value the key is left alone, not cleared, so a test can store something of
        // another type there first.
        if (stored) store.SetString(SavedKeys::OLD_LOGIN_TIME, *stored);
        LocalClock::StartAt(kNow);
        Open("Game");
        Frames(3);
    }
    bool PanelShown() { return engine.GetWorld().FindByName("OfflineIncomePanel")->ActiveSelf(); }
    std::string Stored() { return store.GetString(SavedKeys::OLD_LOGIN_TIME, "(none)"); }
    // Matches the start of a line only; text further along in a line does not count.
    bool Logged(const std::string& start) const {
        for (const std::string& line : log.Lines())
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }
};

// In the formula below the percentage enters as the number 10, so 10 minutes pay 10 x 1 x 2 x 1 x
// 10 / 40 = 5.
struct Return {
    const char* stored;
    int64_t minutes;  // logged
    int32_t pays;     // minutes x damage 1 x fire rate 2 x level 1 x 10% / 40
    const char* shown;
};

void PrintTo(const Return& c, std::ostream* out) { *out << c.stored; }

class OfflineIncomeReturn : public OfflineIncomeScene, public ::testing::WithParamInterface<Return> {};

TEST_P(OfflineIncomeReturn, PaysForTheWholeMinutesAwayAndShowsThePanel) {
    const Return& c = GetParam();
    OpenAt(c.stored);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Statistics::_instance->OfflineIncomeAmount, DecimalValue(c.pays));
    // The amount is already part of the money while the panel is still open; no tap is needed to
    // collect it.
    EXPECT_EQ(Statistics::_instance->money, DecimalValue(c.pays));
    EXPECT_EQ(Statistics::_instance->offlineIncomeText->text, c.shown);
    // The log tells the real time away: 780 minutes for 13 hours, although only 720 of them are
    // paid, 720 x 20 / 40 = 360.
    EXPECT_TRUE(Logged("OFFLINE REWARD " + std::to_string(c.minutes)));
    EXPECT_EQ(Stored(), "12/18/2023 10:00:00");
}

// The test names are made from the stored time, so each row needs a different one.
INSTANTIATE_TEST_SUITE_P(Away, OfflineIncomeReturn,
                         ::testing::Values(Return{"12/18/2023 09:57:00", 3, 2, "2"},       // 1.5: the even 2
                                           Return{"12/18/2023 09:56:01", 3, 2, "2"},       // 3:59 is 3 minutes
                                           Return{"12/18/2023 09:50:00", 10, 5, "5"},
                                           Return{"12/17/2023 21:00:00", 780, 360, "360"}  // 13 h pay as 12
                                           ),
                         [](const auto& caseInfo) { return "LastOpened" + case_names::TestName(caseInfo.param.stored); });

// Kept on purpose: the offline-income panel holds the game clock as the boost
// panels do, so the field does not play on behind the offer; closing it lets go.
TEST_F(OfflineIncomeScene, ThePanelFreezesTheGameUntilItIsClosed) {
    OpenAt("12/18/2023 09:50:00");
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(engine.Clock().IsHeldBy(holders::kOffline));
    const double frozenAt = engine.Clock().GameTime();
    Frames(120);
    EXPECT_EQ(engine.Clock().GameTime(), frozenAt) << "no game time passes under the panel";
    Tap("offline.close");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(engine.Clock().IsHeld());
    // One second at 60 frames. The check asks for 0.9 s, which leaves room for rounding and for a
    // frame lost on release.
    Frames(60);
    EXPECT_GT(engine.Clock().GameTime(), frozenAt + 0.9);
}

TEST_F(OfflineIncomeScene, NothingIsPaidBeforeThreeMinutesAndTheOlderTimeIsKept) {
    // 2 minutes 59 seconds before kNow, one second short of the first row that pays. As the old
    // time stays, the next opening still counts from it and short visits add up.
    OpenAt("12/18/2023 09:57:01");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Statistics::_instance->money, DecimalValue(0));
    EXPECT_EQ(Stored(), "12/18/2023 09:57:01");
}

TEST_F(OfflineIncomeScene, AFirstOpeningOnlyRecordsTheTime) {
    OpenAt(std::nullopt);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Stored(), "12/18/2023 10:00:00");
}

TEST_F(OfflineIncomeScene, WithTheTrackAtLevelZeroTheTimeIsRefreshedAndNothingPaid) {
    OpenAt("12/18/2023 08:00:00", 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Statistics::_instance->money, DecimalValue(0));
    // Moving the time on means these two hours are not paid later, once the track has been bought.
    EXPECT_EQ(Stored(), "12/18/2023 10:00:00");
}

TEST_F(OfflineIncomeScene, AClockTurnedBackPaysNothingAndKeepsTheLaterTimeUntilItIsPassed) {
    OpenAt("12/19/2023 09:00:00");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Statistics::_instance->money, DecimalValue(0));
    // Writing the earlier time over it would let the hours up to 09:00 on the 19th count again.
    EXPECT_EQ(Stored(), "12/19/2023 09:00:00");
    EXPECT_TRUE(Logged("OFFLINE REWARD skipped: the saved time 12/19/2023 09:00:00 is later than now"));
}

TEST_F(OfflineIncomeScene, ASavedTimeThatCannotBeReadPaysNothingAndCountingStartsAgain) {
    OpenAt("31.12.2023 23:59");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Statistics::_instance->money, DecimalValue(0));
    EXPECT_EQ(Stored(), "12/18/2023 10:00:00");
    EXPECT_TRUE(Logged("OFFLINE REWARD skipped: the saved time could not be read"));
}

class UnreadableSavedTime : public OfflineIncomeScene, public ::testing::WithParamInterface<int> {};

// Whether or not the track pays, a time nobody can read is kept aside before
// it is written over, and the log shows it escaped and cut short.
TEST_P(UnreadableSavedTime, IsKeptAsideAndLoggedEscaped) {
    // The escape sequence has 4 bytes, which with the 300 nines makes the 304 named in the log.
    const std::string damaged = "\x1b[2J" + std::string(300, '9');
    test_support::ErrorLogCapture errors;
    OpenAt(damaged, GetParam());
    EXPECT_EQ(Stored(), "12/18/2023 10:00:00");
    EXPECT_EQ(store.GetString(DamagedCopyKey(SavedKeys::OLD_LOGIN_TIME)), damaged);
    const std::vector<std::string> lines = errors.ErrorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"OLD_LOGIN_TIME\""), std::string::npos) << lines[0];
    // The log keeps the first 120 bytes of the value: the 4 of the sequence and 116 nines.
    EXPECT_NE(lines[0].find("\\x1b[2J" + std::string(116, '9') + "... (304 bytes)"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";
}

// Level 0 pays nothing and level 2 pays, so both ways through the reward have to keep the damaged
// text.
INSTANTIATE_TEST_SUITE_P(OfflineLevel, UnreadableSavedTime, ::testing::Values(0, 2),
                         [](const auto& caseInfo) { return "Level" + std::to_string(caseInfo.param); });

TEST_F(OfflineIncomeScene, ASavedTimeStoredAsANumberIsKeptAsideToo) {
    // Stored as an integer where a text belongs. OpenAt gets no value, so it does not write over
    // this one.
    store.SetInt(SavedKeys::OLD_LOGIN_TIME, 20231218);
    OpenAt(std::nullopt);
    EXPECT_EQ(Stored(), "12/18/2023 10:00:00");
    EXPECT_EQ(store.GetString(DamagedCopyKey(SavedKeys::OLD_LOGIN_TIME)), "20231218");
}

}  // namespace
}  // namespace volley::shell
