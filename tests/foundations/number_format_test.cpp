/*
 * Checks how amounts are turned into labels, in a short form with a letter suffix and a full form
 * with dotted groups, along with the power, maximum and minimum helpers for decimals. Amounts are
 * parsed from text, since many exceed 64 bits. The money cases send one amount through the
 * separate functions, the label pair and the stack-built label, which must agree.
 */
#include "foundations/number_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volley {
namespace {

DecimalValue D(const std::string& text) { return DecimalValue::Parse(text); }

// Three digits are kept and the rest cut: 12345 is "12.3K", and 999999 stays "999K" instead of
// turning into a million. Negative amounts and those below 1000 are printed whole. Suffixes end
// with S at 10^21, so from 10^24 on only the leading digits remain, and the largest value reads
// "79.2".
TEST(GetSuffix, ShowsThreeLeadingDigitsWithTheSuffixOfTheirGroup) {
    struct Case {
        std::string value;
        std::string shortForm;
    };
    const std::vector<Case> cases = {
        {"0", "0"},
        {"999", "999"},
        {"-5000", "-5000"},
        // Appended, not `"-1" + ...`: g++ 12 warns falsely on that in Release.
        {std::string("-1").append(21, '0'), std::string("-1").append(21, '0')},
        {"1000", "1.00K"},
        {"1234", "1.23K"},
        {"1999", "1.99K"},  // cut, not rounded
        {"12345", "12.3K"},
        {"100000", "100K"},
        {"123456", "123K"},
        {"999999", "999K"},
        {"1000000", "1.00M"},
        {"999999999", "999M"},
        {"1000000000", "1.00B"},
        {"1000000000000", "1.00T"},
        {"1000000000000000", "1.00Qa"},
        {"1000000000000000000", "1.00Qi"},
        {"1" + std::string(21, '0'), "1.00S"},
        {"1" + std::string(23, '0'), "100S"},
        {"1" + std::string(24, '0'), "1.00"},
        {"1" + std::string(27, '0'), "1.00"},
        {"79228162514264337593543950335", "79.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GetSuffix(D(c.value)), c.shortForm);
    }
}

// Groups are counted from the right and the minus sign is not a digit, so -100 gets no dot while
// -1234 becomes "-1.234". The short form leaves negatives ungrouped and without a suffix.
TEST(MoneyLabels, FullLabelGroupsEveryThirdDigitBesideTheShortForm) {
    struct Case {
        std::string money;
        std::string full;
        std::string shortForm;
    };
    const std::vector<Case> cases = {
        {"0", "0", "0"},
        {"12", "12", "12"},
        {"999", "999", "999"},
        {"1000", "1.000", "1.00K"},
        {"100000", "100.000", "100K"},
        {"123456", "123.456", "123K"},
        {"1234567", "1.234.567", "1.23M"},
        {"1000000", "1.000.000", "1.00M"},
        {"79228162514264337593543950335", "79.228.162.514.264.337.593.543.950.335", "79.2"},
        {"-100", "-100", "-100"},
        {"-1234", "-1.234", "-1234"},
        {"-79228162514264337593543950335", "-79.228.162.514.264.337.593.543.950.335",
         "-79228162514264337593543950335"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        const DecimalValue money = D(c.money);
        EXPECT_EQ(GroupedMoneyText(money), c.full);
        const MoneyLabels labels = MoneyLabelsFor(money);
        EXPECT_EQ(labels.full, c.full);
        EXPECT_EQ(labels.shortForm, c.shortForm);
        // The labels that follow the money at every hit are made on the stack, the same.
        const MoneyLabelText onStack(money);
        EXPECT_EQ(onStack.Plain(), money.ToString());
        EXPECT_EQ(onStack.Full(), c.full);
        EXPECT_EQ(onStack.ShortForm(), c.shortForm);
    }
}

// The exponent is not treated mathematically below 2: 5 to the power 0 or -2 gives 5, not 1 or
// 0.04. Scales add up as in multiplication, so 1.10 squared prints "1.2100".
TEST(DecPow, MultipliesRepeatedlyAndReturnsTheBaseForPowersUpToOne) {
    struct Case {
        std::string num;
        int32_t p;
        std::string result;
    };
    const std::vector<Case> cases = {
        {"5", 3, "125"},  {"5", 1, "5"},    {"5", 0, "5"},        {"5", -2, "5"},
        {"0", 2, "0"},    {"2", 10, "1024"}, {"10", 6, "1000000"}, {"1.5", 2, "2.25"},
        {"-2", 3, "-8"},  {"1.10", 2, "1.2100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num + "^" + std::to_string(c.p));
        EXPECT_EQ(DecPow(D(c.num), c.p).ToString(), c.result);
    }
}

// The largest value is about 7.9 * 10^28, so 10^28 is the last power of ten that fits.
TEST(DecPow, ThrowsWhenThePowerLeavesTheRange) {
    EXPECT_EQ(DecPow(10, 28).ToString(), "1" + std::string(28, '0'));
    EXPECT_THROW(DecPow(10, 29), DecimalError);
}

// The choice on a tie matters because equal values can print differently: callers get the second
// argument's scale, so swapping the arguments can change the text shown.
TEST(DMaxDMin, ReturnTheLargerOrSmallerAndTheSecondOnATie) {
    EXPECT_EQ(DMax(800, 850), DecimalValue(850));
    EXPECT_EQ(DMax(850, 800), DecimalValue(850));
    EXPECT_EQ(DMin(800, 850), DecimalValue(800));
    EXPECT_EQ(DMin(850, 800), DecimalValue(800));
    EXPECT_EQ(DMax(-1, -2), DecimalValue(-1));
    // Equal values of different scale show which argument came back.
    EXPECT_EQ(DMax(D("2.5"), D("2.50")).ToString(), "2.50");
    EXPECT_EQ(DMax(D("2.50"), D("2.5")).ToString(), "2.5");
    EXPECT_EQ(DMin(D("2.5"), D("2.50")).ToString(), "2.50");
    EXPECT_EQ(DMin(D("2.50"), D("2.5")).ToString(), "2.5");
}

}  // namespace
}  // namespace volley
