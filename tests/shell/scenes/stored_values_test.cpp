/*
 * Starts the game over one prepared stored value at a time and checks what the game makes of it.
 * The test writes the value into the store before the scene opens, reads the figure back from
 * Statistics or LevelBar after one frame, then plays on for 660 frames and checks that the derived
 * figures lie within their limits. Last it compares the error log and the copy kept aside with
 * what the row expects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "foundations/decimal_value.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/memory_settings_store.h"
#include "shell/game_scene_fixture.h"
#include "support/error_log_capture.h"

namespace volley::shell {
namespace {

// The largest 32-bit integer: adding even one to it would overflow, so a level this high has to be
// limited before it is used in sums.
constexpr int32_t kHuge = INT32_MAX;

// One stored value and what the game must read from it.
struct StoredValueCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    std::string_view key;
    platform::SettingValue stored;
    std::string reads;  // the level, count or money the game plays with
    bool logged;        // an error line naming the key, and a copy kept aside
};

// GoogleTest finds this by its name and the argument's type, and then prints the row's name in
// reports instead of its raw bytes.
void PrintTo(const StoredValueCase& c, std::ostream* out) { *out << c.name; }

// What the game read for `key`, as text.
std::string ReadBack(std::string_view key) {
    // Follows the pointers unchecked, so the caller must first assert that Statistics and LevelBar
    // exist.
    const Statistics& s = *Statistics::_instance;
    if (key == SavedKeys::MONEY) return s.money.ToString();
    if (key == SavedKeys::FIRE_RATE) return std::to_string(s.fireRateLevel);
    if (key == SavedKeys::BALL_DAMAGE) return std::to_string(s.damageLevel);
    if (key == SavedKeys::MAX_BALL_NUM) return std::to_string(s.maxBallNumLevel);
    if (key == SavedKeys::BALL_SPEED) return std::to_string(s.ballSpeedLevel);
    if (key == SavedKeys::TAP_DAMAGE) return std::to_string(s.tapDamageLevel);
    if (key == SavedKeys::OFFLINE) return std::to_string(s.offlineLevel);
    if (key == SavedKeys::CURRENT_LEVEL) return std::to_string(LevelBar::_instance->level);
    if (key == SavedKeys::DESTROYED_BLOCKS) return std::to_string(LevelBar::_instance->destroyedBlocks);
    // No row expects this text, so a row for a key without a branch above fails rather than
    // passing unnoticed.
    return "?";
}

class StoredValueTest : public testing::SceneTest, public ::testing::WithParamInterface<StoredValueCase> {};

// No stored value of any key may stop the game from starting, or show a
// negative or absurd figure; what could not be used is logged with its key
// and kept.
TEST_P(StoredValueTest, TheGameStartsPlaysOnAndKeepsWhatItCouldNotUse) {
    const StoredValueCase& c = GetParam();
    // The type held in the variant picks the setter, so a row can store a number under a key that
    // usually holds text, or the reverse. This must happen before Open, as the scene reads the
    // store while it starts.
    std::visit([&](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int32_t>) store.SetInt(c.key, value);
        else store.SetString(c.key, value);
    }, c.stored);

    // Set up before Open, so that errors logged while the scene loads are caught too.
    test_support::ErrorLogCapture log;
    Open("Game");
    Frames(1);
    ASSERT_TRUE(Statistics::_instance && LevelBar::_instance);
    EXPECT_EQ(ReadBack(c.key), c.reads);
    Frames(11 * 60);  // past the delayed save

    // These limits hold for each row, whichever key it damaged: one bad value must not push
    // another figure out of range.
    const Statistics& s = *Statistics::_instance;
    EXPECT_FALSE(s.money.IsNegative()) << s.money.ToString();
    EXPECT_GE(s.tapDamage, DecimalValue(1));
    EXPECT_GE(s.ballDamage, DecimalValue(1));
    EXPECT_GE(s.maxBallNum, 10);
    EXPECT_LE(s.maxBallNum, 55);
    EXPECT_GE(s.fireRate, 2.f);
    EXPECT_LE(s.fireRate, 12.5f);
    EXPECT_GE(s.ballSpeed, 6.5f);
    EXPECT_LE(s.ballSpeed, 9.5f);
    EXPECT_GE(s.offlinePercent, 0);
    EXPECT_LE(s.offlinePercent, 75);
    EXPECT_GT(s.blockSpeed, 0.f);
    EXPECT_GE(LevelBar::_instance->level, 1);
    EXPECT_GT(LevelBar::_instance->allBlocksToUpgrade, 0);

    const std::vector<std::string> errors = log.ErrorLines();
    if (c.logged) {
        // An assertion that stops the test, because the next line reads the first element.
        ASSERT_EQ(errors.size(), 1u) << "logged once, however many classes read the key";
        // The quotes are part of the search, so a longer key that merely contains this one does
        // not match.
        EXPECT_NE(errors[0].find("\"" + std::string(c.key) + "\""), std::string::npos) << errors[0];
        EXPECT_TRUE(store.HasKey(DamagedCopyKey(c.key)));
    } else {
        // The message is evaluated only on failure, when the list has a first element to show.
        EXPECT_TRUE(errors.empty()) << errors[0];
        EXPECT_FALSE(store.HasKey(DamagedCopyKey(c.key)));
    }
}

// A number past a limit is pulled to that limit and logged: level 0 reads as 1, a huge fire rate
// level as 21. A value exactly at its limit, such as tap damage 100, passes without a log line.
// The other type is accepted if it parses, so the text 7 reads as 7, while words read as 0 and are
// logged. The fraction 12.75 reads as 13 and still counts as damaged.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredValueTest,
    ::testing::Values(
        StoredValueCase{"FireRateHuge", SavedKeys::FIRE_RATE, kHuge, "21", true},
        StoredValueCase{"BallDamageHuge", SavedKeys::BALL_DAMAGE, kHuge, "1000000", true},
        StoredValueCase{"BallCountHuge", SavedKeys::MAX_BALL_NUM, kHuge, "45", true},
        StoredValueCase{"BallSpeedHuge", SavedKeys::BALL_SPEED, kHuge, "15", true},
        StoredValueCase{"OfflineHuge", SavedKeys::OFFLINE, kHuge, "15", true},
        StoredValueCase{"OfflineHundredThousand", SavedKeys::OFFLINE, 100000, "15", true},
        StoredValueCase{"TapDamageHuge", SavedKeys::TAP_DAMAGE, kHuge, "100", true},
        StoredValueCase{"TapDamageAtItsTop", SavedKeys::TAP_DAMAGE, 100, "100", false},
        StoredValueCase{"FireRateNegative", SavedKeys::FIRE_RATE, -5, "0", true},
        StoredValueCase{"BallCountNegative", SavedKeys::MAX_BALL_NUM, INT32_MIN, "0", true},
        StoredValueCase{"BallDamageNegative", SavedKeys::BALL_DAMAGE, -1, "0", true},
        StoredValueCase{"FireRateAsText", SavedKeys::FIRE_RATE, std::string("7"), "7", false},
        StoredValueCase{"FireRateAsWords", SavedKeys::FIRE_RATE, std::string("fast"), "0", true},
        StoredValueCase{"LevelHuge", SavedKeys::CURRENT_LEVEL, kHuge, "10000", true},
        StoredValueCase{"LevelZero", SavedKeys::CURRENT_LEVEL, 0, "1", true},
        StoredValueCase{"LevelNegative", SavedKeys::CURRENT_LEVEL, -3, "1", true},
        StoredValueCase{"DestroyedBlocksNegative", SavedKeys::DESTROYED_BLOCKS, -100, "0", true},
        StoredValueCase{"MoneyNegative", SavedKeys::MONEY, std::string("-500"), "0", true},
        StoredValueCase{"MoneyAsInteger", SavedKeys::MONEY, 5000, "5000", false},
        StoredValueCase{"MoneyAsNegativeInteger", SavedKeys::MONEY, -7, "0", true},
        StoredValueCase{"MoneyWithAFraction", SavedKeys::MONEY, std::string("12.75"), "13", true},
        StoredValueCase{"MoneyAtTheTopOfItsRange", SavedKeys::MONEY, DecimalValue::MaxValue.ToString(),
                        DecimalValue::MaxValue.ToString(), false}),
    [](const ::testing::TestParamInfo<StoredValueCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace volley::shell
