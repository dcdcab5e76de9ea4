/*
 * Checks how saved values are read back from a settings store: key names, money, and integers with
 * an allowed range. Reads convert what they can; a value that cannot be used as it stands gives a
 * fallback, one logged error, and a copy under a second key ending in _DAMAGED. Where errors
 * matter, a test fills its store first and starts an ErrorLogCapture just before the read. The
 * tables list stored values beside what they read as and whether a copy is kept.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/decimal_value.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/settings_store.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "support/error_log_capture.h"

namespace volley {
namespace {

// --- Saved keys -------------------------------------------------------------

struct NamedKey {
    std::string_view text;
    std::string_view name;
};

// The constant is used twice, once for its value and once, through #, for its spelling, so the two
// cannot be mistyped apart.
#define VOLLEY_NAMED_KEY(constant) NamedKey{SavedKeys::constant, #constant}

TEST(SavedKeys, EveryKeysTextEqualsItsName) {
    // The list is kept by hand: a key missing from it is not checked.
    const NamedKey keys[] = {
        VOLLEY_NAMED_KEY(MONEY),
        VOLLEY_NAMED_KEY(CURRENT_LEVEL),
        VOLLEY_NAMED_KEY(DESTROYED_BLOCKS),
        VOLLEY_NAMED_KEY(MAX_BALL_NUM),
        VOLLEY_NAMED_KEY(BALL_DAMAGE),
        VOLLEY_NAMED_KEY(BALL_SPEED),
        VOLLEY_NAMED_KEY(FIRE_RATE),
        VOLLEY_NAMED_KEY(TAP_DAMAGE),
        VOLLEY_NAMED_KEY(OFFLINE),
        VOLLEY_NAMED_KEY(OLD_LOGIN_TIME),
        VOLLEY_NAMED_KEY(PENTA_EARNINGS_COUNT),
        VOLLEY_NAMED_KEY(TAP_BOOSTER_COUNT),
        VOLLEY_NAMED_KEY(DESTROY_ALL_BLOCKS_COUNT),
        VOLLEY_NAMED_KEY(HALF_LIFE_BLOCKS_COUNT),
        VOLLEY_NAMED_KEY(ACTIVE_BALL_ID),
        VOLLEY_NAMED_KEY(FIRST_LAUNCH),
        VOLLEY_NAMED_KEY(IS_GAME_RATED),
        VOLLEY_NAMED_KEY(SOUND),
        VOLLEY_NAMED_KEY(QUEST_PROGRESSION_),
        VOLLEY_NAMED_KEY(QUEST_COLLECTED_),
        VOLLEY_NAMED_KEY(IS_BOUGHT_BALL_SKIN_),
        VOLLEY_NAMED_KEY(MONEY_DAMAGED),
    };
    for (const NamedKey& key : keys) EXPECT_EQ(key.text, key.name);
}

#undef VOLLEY_NAMED_KEY

// Asking through a template parameter makes a missing member answer false; naming SavedKeys
// directly in the requires expression would be a compile error.
template <typename Keys>
concept HasResetKey = requires { Keys::IsGameReset; };
static_assert(!HasResetKey<SavedKeys>, "\"IsGameReset\" stays a literal where it is used");

// The id follows the prefix's own underscore without padding, so 3 and 12 give endings of
// different length. IsBoughtBallSkin also takes the id as text.
TEST(SavedKeys, PrefixedKeysAppendThePlainDecimalId) {
    EXPECT_EQ(SavedKeys::QuestProgression(3), "QUEST_PROGRESSION_3");
    EXPECT_EQ(SavedKeys::QuestProgression(12), "QUEST_PROGRESSION_12");
    EXPECT_EQ(SavedKeys::QuestCollected(0), "QUEST_COLLECTED_0");
    EXPECT_EQ(SavedKeys::IsBoughtBallSkin(7), "IS_BOUGHT_BALL_SKIN_7");
    EXPECT_EQ(SavedKeys::IsBoughtBallSkin("0"), "IS_BOUGHT_BALL_SKIN_0");
    EXPECT_NE(SavedKeys::QuestCollected(1), SavedKeys::QuestCollected(11));
}

// --- Saved money ------------------------------------------------------------

using test_support::ErrorLogCapture;

TEST(SavedMoney, RoundTripsThroughItsText) {
    // The values cover zero, a single digit, a 19-digit number and the largest amount the type
    // holds.
    const DecimalValue amounts[] = {DecimalValue(0), DecimalValue(7), DecimalValue(int64_t{1234567890123456789}),
                                    DecimalValue::MaxValue};
    for (const DecimalValue& amount : amounts) {
        platform::MemorySettingsStore store;
        store.SetString(SavedKeys::MONEY, amount.ToString());
        ErrorLogCapture log;
        EXPECT_EQ(LoadMoney(store), amount) << amount.ToString();
        EXPECT_TRUE(log.ErrorLines().empty());
        EXPECT_FALSE(store.HasKey(SavedKeys::MONEY_DAMAGED));
    }
}

TEST(SavedMoney, AbsentMoneyIsZeroAndNoError) {
    platform::MemorySettingsStore store;
    ErrorLogCapture log;
    EXPECT_EQ(LoadMoney(store), DecimalValue(0));
    EXPECT_TRUE(log.ErrorLines().empty());
}

// A damaged text and how the log shows it: bytes that are not plain text escaped.
struct DamagedText {
    std::string stored;
    std::string logged;
};

// Prints the escaped form, since the stored bytes may not be readable in a failure message.
void PrintTo(const DamagedText& d, std::ostream* out) { *out << d.logged; }

class DamagedMoneyText : public testing::TestWithParam<DamagedText> {};

TEST_P(DamagedMoneyText, ReadsZeroLogsTheTextAndKeepsACopy) {
    const std::string damaged = GetParam().stored;
    platform::MemorySettingsStore store;
    store.SetString(SavedKeys::MONEY, damaged);

    ErrorLogCapture log;
    EXPECT_EQ(LoadMoney(store), DecimalValue(0));
    std::vector<std::string> errors = log.ErrorLines();
    // ASSERT, because the next line reads errors[0] and must not run on an empty list.
    ASSERT_EQ(errors.size(), 1u);
    // Matching the quotes too makes sure the logged text is complete, with nothing added inside
    // them.
    EXPECT_NE(errors[0].find("\"" + GetParam().logged + "\""), std::string::npos) << errors[0];
    EXPECT_EQ(store.GetString(SavedKeys::MONEY_DAMAGED, "<none>"), damaged);
    EXPECT_EQ(store.GetString(SavedKeys::MONEY), damaged);  // left for the game to overwrite
}

// The text with a null byte needs its length of 5, or it would end at that byte, and its literal
// is split so that the digits 34 are not read as part of the octal escape. 32 nines are all digits
// yet still count as damaged. The last text is 500 sevens and an x, 501 bytes, of which the log
// shows the first 120.
INSTANTIATE_TEST_SUITE_P(SavedMoney, DamagedMoneyText,
                         testing::Values(DamagedText{"12x4", "12x4"}, DamagedText{"abc", "abc"},
                                         DamagedText{"1.2.3", "1.2.3"},
                                         DamagedText{"99999999999999999999999999999999",
                                                     "99999999999999999999999999999999"},
                                         DamagedText{std::string("12\0" "34", 5), "12\\x0034"},
                                         DamagedText{"\xff\n", "\\xff\\x0a"},
                                         DamagedText{std::string(500, '7') + "x",
                                                     std::string(120, '7') + "... (501 bytes)"}));

TEST(SavedMoney, TheFirstDamagedTextIsTheOneKept) {
    platform::MemorySettingsStore store;
    store.SetString(SavedKeys::MONEY, "12x4");
    // This first read makes the copy of 12x4 that the last check expects to find.
    LoadMoney(store);

    {
        ErrorLogCapture log;  // every class reads money on start: the same text is reported once
        EXPECT_EQ(LoadMoney(store), DecimalValue(0));
        EXPECT_TRUE(log.ErrorLines().empty());
    }

    store.SetString(SavedKeys::MONEY, "50");  // the game writes money again
    EXPECT_EQ(LoadMoney(store), DecimalValue(50));

    // A different damaged text is reported anew, but the copy already there is not replaced.
    store.SetString(SavedKeys::MONEY, "zz");
    ErrorLogCapture log;
    EXPECT_EQ(LoadMoney(store), DecimalValue(0));
    std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"zz\""), std::string::npos) << errors[0];
    EXPECT_EQ(store.GetString(SavedKeys::MONEY_DAMAGED), "12x4");
}

TEST(SavedMoney, ACopyIsKeptBesideWhicheverKeyWasRead) {
    platform::MemorySettingsStore store;
    store.SetString("BANK", "oops");
    EXPECT_EQ(LoadMoney(store, "BANK"), DecimalValue(0));
    EXPECT_EQ(store.GetString("BANK_DAMAGED"), "oops");
    // Ties the built name to the constant, so that both lead to the same entry.
    EXPECT_EQ(DamagedCopyKey(SavedKeys::MONEY), SavedKeys::MONEY_DAMAGED);
}

// --- Checked integers -------------------------------------------------------

struct SavedIntCase {
    const char* name;
    platform::SettingValue stored;
    int32_t reads;
    // True when the read must log one error and leave a copy under the damaged key.
    bool keptAside;
};

void PrintTo(const SavedIntCase& c, std::ostream* out) { *out << c.name; }

// Gives the text the damaged copy should hold; an integer is copied as its digits.
std::string ToText(const platform::SettingValue& value) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

class SavedIntRead : public testing::TestWithParam<SavedIntCase> {};

// Range 0..45, default 3: what each stored value reads as.
TEST_P(SavedIntRead, ReadsWithinItsRangeConvertsTextAndKeepsTheRestAside) {
    const SavedIntCase& c = GetParam();
    platform::MemorySettingsStore store;
    // Stored by its own kind, so that the read meets an integer or a text just as the case says.
    if (const int32_t* number = std::get_if<int32_t>(&c.stored)) store.SetInt("LEVEL", *number);
    else store.SetString("LEVEL", std::get<std::string>(c.stored));

    ErrorLogCapture log;
    EXPECT_EQ(LoadSavedInt(store, "LEVEL", 3, SavedRange{0, 45}), c.reads);
    // The same read again must give the same result although a copy may now exist.
    EXPECT_EQ(LoadSavedInt(store, "LEVEL", 3, SavedRange{0, 45}), c.reads);
    const std::vector<std::string> errors = log.ErrorLines();
    EXPECT_EQ(errors.size(), c.keptAside ? 1u : 0u) << "a second read of the same value logs nothing";
    if (c.keptAside) {
        EXPECT_NE(errors[0].find("\"LEVEL\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("playing with " + std::to_string(c.reads)), std::string::npos) << errors[0];
        EXPECT_TRUE(store.HasKey("LEVEL_DAMAGED"));
    } else {
        EXPECT_FALSE(store.HasKey("LEVEL_DAMAGED"));
    }
}

// A number outside the range goes to the nearest end: 46 reads 45, -1 reads 0, and even a text too
// long for 64 bits reads 45. Text that is no whole number, such as "many" or "2.5", has no nearest
// end and reads the default 3. " 7 " converts to 7 without an error or a copy.
INSTANTIATE_TEST_SUITE_P(
    SavedValues, SavedIntRead,
    testing::Values(SavedIntCase{"InRange", 12, 12, false}, SavedIntCase{"Bottom", 0, 0, false},
                    SavedIntCase{"Top", 45, 45, false}, SavedIntCase{"AboveTop", 46, 45, true},
                    SavedIntCase{"Largest", INT32_MAX, 45, true}, SavedIntCase{"Negative", -1, 0, true},
                    SavedIntCase{"Smallest", INT32_MIN, 0, true}, SavedIntCase{"Text", std::string("7"), 7, false},
                    SavedIntCase{"TextWithSpaces", std::string(" 7 "), 7, false},
                    SavedIntCase{"TextAboveTop", std::string("99"), 45, true},
                    SavedIntCase{"TextBeyond64Bits", std::string("99999999999999999999999"), 45, true},
                    SavedIntCase{"TextNegative", std::string("-4"), 0, true},
                    SavedIntCase{"Words", std::string("many"), 3, true},
                    SavedIntCase{"Empty", std::string(""), 3, true},
                    SavedIntCase{"Fraction", std::string("2.5"), 3, true}),
    [](const testing::TestParamInfo<SavedIntCase>& caseInfo) { return std::string(caseInfo.param.name); });

class SavedCountRead : public testing::TestWithParam<SavedIntCase> {};

// A count outside 0..10^9 says nothing of how many the player has: it reads
// as 0, never as the most a count may hold.
TEST_P(SavedCountRead, ReadsZeroOutsideItsRangeAndKeepsTheValueAside) {
    const SavedIntCase& c = GetParam();
    platform::MemorySettingsStore store;
    if (const int32_t* number = std::get_if<int32_t>(&c.stored)) store.SetInt(SavedKeys::HALF_LIFE_BLOCKS_COUNT, *number);
    else store.SetString(SavedKeys::HALF_LIFE_BLOCKS_COUNT, std::get<std::string>(c.stored));
    ErrorLogCapture log;
    EXPECT_EQ(LoadSavedInt(store, SavedKeys::HALF_LIFE_BLOCKS_COUNT, 0, saved_ranges::kCount), c.reads);
    const std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), c.keptAside ? 1u : 0u);
    if (c.keptAside) {
        EXPECT_NE(errors[0].find("playing with 0"), std::string::npos) << errors[0];
    }
    const std::string copyKey = DamagedCopyKey(SavedKeys::HALF_LIFE_BLOCKS_COUNT);
    // The copy is text whatever kind was stored: the integer 1000000001 is found as its ten
    // digits.
    EXPECT_EQ(store.GetString(copyKey, "<none>"), c.keptAside ? ToText(c.stored) : "<none>");
}

// Unlike in the table above, a value past the top is not limited to it: 1000000001 reads 0, not
// 1000000000. Three billion is stored as text since it does not fit an int32_t.
INSTANTIATE_TEST_SUITE_P(
    SavedValues, SavedCountRead,
    testing::Values(SavedIntCase{"AtTheTop", 1'000'000'000, 1'000'000'000, false},
                    SavedIntCase{"AboveTheTop", 1'000'000'001, 0, true},
                    SavedIntCase{"Largest", INT32_MAX, 0, true},
                    SavedIntCase{"ThreeBillionAsText", std::string("3000000000"), 0, true},
                    SavedIntCase{"Negative", -1, 0, true}, SavedIntCase{"Smallest", INT32_MIN, 0, true},
                    SavedIntCase{"Words", std::string("five"), 0, true}),
    [](const testing::TestParamInfo<SavedIntCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SavedValues, AnAbsentKeyReadsTheDefaultAsGivenEvenOutsideTheRange) {
    platform::MemorySettingsStore store;
    ErrorLogCapture log;
    // The default passed in comes back without being limited to the range, and the store staying
    // empty shows that the read writes nothing.
    EXPECT_EQ(LoadSavedInt(store, SavedKeys::CURRENT_LEVEL, 0, saved_ranges::kPlayerLevel), 0);
    EXPECT_TRUE(log.ErrorLines().empty());
    EXPECT_EQ(store.Size(), 0u);
}

TEST(SavedValues, TextReadsGiveIntegersAsTheirDigits) {
    platform::MemorySettingsStore store;
    // An absent key gives no value at all here, where the integer and money reads give a default
    // or zero.
    EXPECT_EQ(LoadSavedText(store, SavedKeys::OLD_LOGIN_TIME), std::nullopt);
    store.SetInt(SavedKeys::OLD_LOGIN_TIME, 42);
    EXPECT_EQ(LoadSavedText(store, SavedKeys::OLD_LOGIN_TIME), "42");
    store.SetString(SavedKeys::OLD_LOGIN_TIME, "12/23/2026 20:00:00");
    EXPECT_EQ(LoadSavedText(store, SavedKeys::OLD_LOGIN_TIME), "12/23/2026 20:00:00");
}

// --- Money of the wrong kind or sign ------------------------------------------

struct MoneyCase {
    const char* name;
    platform::SettingValue stored;
    // Compared as text, so that a fraction left in the amount would show.
    std::string reads;
    bool keptAside;
};

void PrintTo(const MoneyCase& c, std::ostream* out) { *out << c.name; }

class MoneyRead : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyRead, ConvertsWhatItCanAndKeepsTheRestAside) {
    const MoneyCase& c = GetParam();
    platform::MemorySettingsStore store;
    if (const int32_t* number = std::get_if<int32_t>(&c.stored)) store.SetInt(SavedKeys::MONEY, *number);
    else store.SetString(SavedKeys::MONEY, std::get<std::string>(c.stored));
    ErrorLogCapture log;
    EXPECT_EQ(LoadMoney(store).ToString(), c.reads);
    EXPECT_EQ(log.ErrorLines().size(), c.keptAside ? 1u : 0u);
    EXPECT_EQ(store.HasKey(SavedKeys::MONEY_DAMAGED), c.keptAside);
}

// A conversion that loses something keeps a copy: 12.25 reads 12 and drops the quarter, and a
// negative amount reads 0. 40.00 reads 40 with nothing lost, and the integer 5000 is taken as
// money, so neither logs an error.
INSTANTIATE_TEST_SUITE_P(
    SavedMoney, MoneyRead,
    testing::Values(MoneyCase{"Integer", 5000, "5000", false}, MoneyCase{"IntegerZero", 0, "0", false},
                    MoneyCase{"NegativeInteger", -5, "0", true}, MoneyCase{"NegativeText", std::string("-500"), "0", true},
                    MoneyCase{"Fraction", std::string("12.25"), "12", true},
                    MoneyCase{"WholeWithZeroFraction", std::string("40.00"), "40", false}),
    [](const testing::TestParamInfo<MoneyCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace volley
