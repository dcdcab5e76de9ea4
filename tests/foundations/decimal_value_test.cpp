/*
 * Pins down a decimal number made of a sign, a whole coefficient of up to 96 bits and a scale of 0
 * to 28 fraction digits. Most cases go from text through D to an operation and back to text,
 * because the printed form shows the scale as well as the value, which == ignores. Results that do
 * not fit lose fraction digits, rounding ties to the even neighbour; when the whole part itself
 * does not fit, a DecimalError is thrown. The tables therefore cluster around 2^96, the 28th
 * fraction digit and exact ties.
 */
#include "foundations/decimal_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace volley {
namespace {

const std::string kLargest = "79228162514264337593543950335";  // 2^96 - 1

// Throws DecimalError on text that is not a number, so a mistyped table entry fails its test
// instead of becoming zero.
DecimalValue D(const std::string& text) { return DecimalValue::Parse(text); }

// Runs `operation` and returns the DecimalError message, or "" if none was thrown.
template <typename Operation>
std::string ErrorMessageOf(Operation operation) {
    // Only DecimalError is caught; another exception type escapes and fails the calling test. The
    // value the operation returns is ignored.
    try {
        operation();
    } catch (const DecimalError& error) {
        return error.what();
    }
    return "";
}

TEST(DecimalValueConstruction, DefaultAndZeroConstantAreZeroAtScaleZero) {
    const DecimalValue byDefault;
    EXPECT_EQ(byDefault.ToString(), "0");
    EXPECT_EQ(byDefault.Scale(), 0);
    EXPECT_EQ(DecimalValue::Zero.ToString(), "0");
    EXPECT_EQ(DecimalValue::Zero, byDefault);
}

// The int64 minimum is the delicate case: its magnitude, 2^63, does not fit in an int64, so it
// cannot be negated in that type first.
TEST(DecimalValueConstruction, IntegersConvertExactlyAtScaleZero) {
    const DecimalValue fromInt = 5;
    const DecimalValue fromLongLong(-1234567LL);
    const DecimalValue fromInt32Min(std::numeric_limits<int32_t>::min());
    const DecimalValue fromInt64Max(std::numeric_limits<int64_t>::max());
    const DecimalValue fromInt64Min(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(fromInt.ToString(), "5");
    EXPECT_EQ(fromLongLong.ToString(), "-1234567");
    EXPECT_EQ(fromInt32Min.ToString(), "-2147483648");
    EXPECT_EQ(fromInt64Max.ToString(), "9223372036854775807");
    EXPECT_EQ(fromInt64Min.ToString(), "-9223372036854775808");
    EXPECT_EQ(fromInt64Min.Scale(), 0);
}

// Trailing zeros are part of the value's form: "2.50" must come back with scale 2, not as "2.5".
// The long entries reach past 64 bits, fill the whole 96-bit coefficient at scales 0 and 28, and
// include 2^63, one more than an int64 holds.
TEST(DecimalValueText, PrintedFormReadsBackToSameValueAndScale) {
    struct Case {
        std::string text;
        int scale;
    };
    const std::vector<Case> cases = {
        {"0", 0},
        {"1234567", 0},
        {"-5", 0},
        {"0.5", 1},
        {"2.50", 2},
        {"0.005", 3},
        {"-0.005", 3},
        {"0.00", 2},
        {"1000000000000000000000", 0},
        {kLargest, 0},
        {"-" + kLargest, 0},
        {"7.9228162514264337593543950335", 28},
        {"0.0000000000000000000000000001", 28},
        {"9223372036854775808", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DecimalValue value = D(c.text);
        EXPECT_EQ(value.ToString(), c.text);
        EXPECT_EQ(value.Scale(), c.scale);
    }
}

// A sign may stand before or after the digits, but not on both sides. Leading zeros go, while
// fraction zeros stay. Zero drops its minus sign and keeps its scale, so "-0.00" prints "0.00".
TEST(DecimalValueText, ParseToleratesSpacesAndSignOnEitherSide) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {"  12 ", "12"},   {"\t42\n", "42"}, {"-5", "-5"},     {"5-", "-5"},
        {" 5- ", "-5"},    {"+7", "7"},      {"7+", "7"},      {"00012", "12"},
        {"-0", "0"},       {"-0.00", "0.00"}, {".5", "0.5"},   {"5.", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(D(c.text).ToString(), c.printed);
    }
}

// In units of the 28th digit, the first three inputs are 0.5, 1.5 and 0.50001: the two ties go to
// the even 0 and 2, and the last is past the tie and becomes 1. "10.0000000000000000000000000001"
// has 30 digits, more than 96 bits hold, so it keeps 27 fraction digits instead of 28.
TEST(DecimalValueText, ParseRoundsFractionDigitsBeyondRangeHalfToEven) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000050001", "0.0000000000000000000000000001"},
        {"10.0000000000000000000000000001", "10.000000000000000000000000000"},
        // Rounding up reaches 2^96, so one more digit goes.
        {"7.92281625142643375935439503355", "7.922816251426433759354395034"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(D(c.text).ToString(), c.printed);
    }
}

// The message must quote the input unchanged, even when it is empty or only spaces. The last two
// entries are well formed but too large: the first of them is exactly 2^96, one above the largest
// value.
TEST(DecimalValueText, ParseRejectsWhatIsNotANumberWithTheTextInTheMessage) {
    const std::vector<std::string> cases = {
        "",    "   ",  "abc",  "1.2.3", "12a",  "-",   "+",
        ".",   "--5",  "-5-",  "1e5",   "1,000", "- 5", "5 5",
        "79228162514264337593543950336", std::string(100, '9'),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::string message = ErrorMessageOf([&] { D(text); });
        EXPECT_NE(message.find("cannot parse \"" + text + "\""), std::string::npos) << message;
    }
}

// Operands and result are text, so that a row also fixes the scale of the result.
struct ArithmeticCase {
    std::string a;
    std::string b;
    std::string result;
};

// Compares printed text rather than values: with ==, a result of "5.0" would pass where "5.00" is
// expected.
void ExpectResults(const std::vector<ArithmeticCase>& cases, char op) {
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.a + " " + op + " " + c.b);
        const DecimalValue a = D(c.a);
        const DecimalValue b = D(c.b);
        DecimalValue result;
        switch (op) {
            case '+': result = a + b; break;
            case '-': result = a - b; break;
            case '*': result = a * b; break;
            // Division is the default branch, so an operator character other than the three above
            // divides.
            default: result = a / b; break;
        }
        EXPECT_EQ(result.ToString(), c.result);
    }
}

// The scale stays even when the digits cancel: 1.5 + -1.5 is "0.0", without a minus sign. It
// shrinks only when the sum needs more than 96 bits, as when 0.4 added to the largest value is
// rounded away completely.
TEST(DecimalValueArithmetic, AddKeepsTheLargerScale) {
    ExpectResults(
        {
            {"1", "2", "3"},
            {"2.5", "2.50", "5.00"},
            {"0.1", "0.2", "0.3"},
            {"0.99", "0.01", "1.00"},
            {"-5", "3", "-2"},
            {"5", "-5", "0"},
            {"1.5", "-1.5", "0.0"},
            {"-1.5", "1.5", "0.0"},
            {"79228162514264337593543950334", "1", kLargest},
            {"1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
            // 30 digits do not fit: the last fraction digit is rounded away.
            {"10", "0.0000000000000000000000000001", "10.000000000000000000000000000"},
            {kLargest, "0.4", kLargest},
            {kLargest, "-" + kLargest, "0"},
        },
        '+');
}

// Subtraction follows the scale rule of addition, so two equal values at scale 28 leave a zero
// with 28 fraction digits.
TEST(DecimalValueArithmetic, SubtractKeepsTheLargerScale) {
    ExpectResults(
        {
            {"5", "7", "-2"},
            {"1.00", "0.5", "0.50"},
            {"-3", "-3", "0"},
            {"-3", "4", "-7"},
            {"0", kLargest, "-" + kLargest},
            {"0.0000000000000000000000000001", "0.0000000000000000000000000001", "0.0000000000000000000000000000"},
        },
        '-');
}

// Scales add up, 1.10 * 2 giving "2.20", until the product is too long. Two rows probe the top of
// the range without rounding: (2^48 - 1) * (2^48 + 1) is exactly 2^96 - 1, and 2^64 * (2^32 - 1)
// is 2^96 - 2^64. Squaring 7.92... leaves two whole digits, so only 27 fraction digits fit.
TEST(DecimalValueArithmetic, MultiplySumsScalesAndRoundsHalfToEvenToFit) {
    ExpectResults(
        {
            {"480", "2", "960"},
            {"2.5", "2.5", "6.25"},
            {"1.10", "2", "2.20"},
            {"-3", "4", "-12"},
            {"-3", "-4", "12"},
            {"0", "-5", "0"},
            {"-0.5", "0", "0.0"},
            {"281474976710655", "281474976710657", kLargest},
            {"18446744073709551616", "4294967295", "79228162495817593519834398720"},
            {kLargest, "0.0000000000000000000000000001", "7.9228162514264337593543950335"},
            // More than 28 fraction digits: 25e-29 and 35e-29 are ties.
            {"0.00000000000005", "0.000000000000005", "0.0000000000000000000000000002"},
            {"0.00000000000005", "0.000000000000007", "0.0000000000000000000000000004"},
            // More than 96 bits: .5 ties go to the even neighbour.
            {kLargest, "0.5", "39614081257132168796771975168"},
            {"79228162514264337593543950333", "0.5", "39614081257132168796771975166"},
            {"7.9228162514264337593543950335", "7.9228162514264337593543950335",
             "62.771017353866807638357894230"},
        },
        '*');
}

// Unlike the other operators, division drops trailing zeros: 2.50 / 1 is "2.5". The scale grows
// only as far as the exact quotient needs, so 1 / 8 ends at three digits.
TEST(DecimalValueArithmetic, DivideGivesTheExactQuotientAtItsSmallestScale) {
    ExpectResults(
        {
            {"480", "2", "240"},
            {"61", "2", "30.5"},
            {"10", "4", "2.5"},
            {"1", "8", "0.125"},
            {"-7", "2", "-3.5"},
            {"7", "-2", "-3.5"},
            {"0", "5", "0"},
            {"2.50", "1", "2.5"},
            {"1", "0.5", "2"},
            {"100", "0.001", "100000"},
            {"1", "0.0000000000000000000000000001", "10000000000000000000000000000"},
            {kLargest, "10", "7922816251426433759354395033.5"},
            {kLargest, "1", kLargest},
        },
        '/');
}

// The number of digits kept depends on the whole part: 1 / 3 stops at the limit of 28, but 1000 /
// 3 keeps 26, since a 27th would push the coefficient past 96 bits. The smallest unit times 1, 3
// and 5, halved, gives 0.5, 1.5 and 2.5 units, which round to 0, 2 and 2.
TEST(DecimalValueArithmetic, DivideRoundsHalfToEvenWhenNoExactFormFits) {
    ExpectResults(
        {
            {"1", "3", "0.3333333333333333333333333333"},
            {"2", "3", "0.6666666666666666666666666667"},
            {"-2", "3", "-0.6666666666666666666666666667"},
            {"1000", "3", "333.33333333333333333333333333"},
            {"0.0000000000000000000000000001", "2", "0.0000000000000000000000000000"},
            {"0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
            {"0.0000000000000000000000000005", "2", "0.0000000000000000000000000002"},
            {kLargest, "2", "39614081257132168796771975168"},
            {"79228162514264337593543950333", "2", "39614081257132168796771975166"},
        },
        '/');
}

// The steps build on one another, 100, 123, 120, 480, 240, so an error in one shows in those after
// it. The plain integers convert to DecimalValue on the way in.
TEST(DecimalValueArithmetic, CompoundAssignmentsMatchTheOperators) {
    DecimalValue money = 100;
    money += 23;
    EXPECT_EQ(money.ToString(), "123");
    money -= 3;
    EXPECT_EQ(money.ToString(), "120");
    money *= 4;
    EXPECT_EQ(money.ToString(), "480");
    money /= 2;
    EXPECT_EQ(money.ToString(), "240");
    EXPECT_EQ(money.Scale(), 0);
}

// The range is symmetric, so the largest value can be negated without overflow, unlike a two's
// complement integer. Zero keeps its scale but takes no sign.
TEST(DecimalValueArithmetic, NegateIsExactAndNeverMakesMinusZero) {
    EXPECT_EQ((-D(kLargest)).ToString(), "-" + kLargest);
    EXPECT_EQ(-D(kLargest), DecimalValue::MinValue);
    EXPECT_EQ((-(-D("2.50"))).ToString(), "2.50");
    EXPECT_EQ((-DecimalValue::Zero).ToString(), "0");
    EXPECT_EQ((-D("0.00")).ToString(), "0.00");
}

// Overflow is judged after rounding: the largest value plus 0.5 is a tie whose even neighbour is
// 2^96, which no longer fits, while plus 0.4 rounds back down and is accepted in the addition
// table.
TEST(DecimalValueErrors, ResultsOutOfRangeThrowNamingTheOperation) {
    struct Case {
        std::string a;
        char op;
        std::string b;
    };
    const std::vector<Case> cases = {
        {kLargest, '+', "1"},
        {kLargest, '+', "0.5"},  // rounds up to 2^96
        {"-" + kLargest, '-', "1"},
        {kLargest, '*', "2"},
        {"281474976710656", '*', "281474976710656"},  // exactly 2^96
        {kLargest, '*', kLargest},
        {kLargest, '/', "0.5"},
        {"10", '/', "0.0000000000000000000000000001"},
    };
    for (const Case& c : cases) {
        const std::string expression = c.a + " " + c.op + " " + c.b;
        SCOPED_TRACE(expression);
        const DecimalValue a = D(c.a);
        const DecimalValue b = D(c.b);
        const std::string message = ErrorMessageOf([&] {
            switch (c.op) {
                case '+': return a + b;
                case '-': return a - b;
                case '*': return a * b;
                default: return a / b;
            }
        });
        // The message prints the operands through ToString, so the table texts must be written in
        // exactly the form ToString gives.
        EXPECT_EQ(message, "DecimalValue overflow: " + expression);
    }
}

// A zero divisor is refused at whatever scale or sign it was written. The message shows the parsed
// divisor, so "-0" is reported as "0". Zero divided by zero throws too, with no special result.
TEST(DecimalValueErrors, DivisionByZeroThrows) {
    for (const char* divisor : {"0", "0.00", "-0"}) {
        SCOPED_TRACE(divisor);
        EXPECT_EQ(ErrorMessageOf([&] { return D("5") / D(divisor); }),
                  "DecimalValue division by zero: 5 / " + D(divisor).ToString());
    }
    EXPECT_THROW(DecimalValue::Zero / DecimalValue::Zero, DecimalError);
}

// Operands of different scale must be aligned before their digits are compared: 0.1 has the
// smaller coefficient but is greater than 0.09. The largest value and 7.92... share the same
// 96-bit coefficient and differ in scale alone.
TEST(DecimalValueComparison, ComparesByValueIgnoringScale) {
    struct Case {
        std::string a;
        std::string b;
        int order;  // -1: a < b, 0: equal, 1: a > b
    };
    const std::vector<Case> cases = {
        {"2.5", "2.50", 0},
        {"0", "-0.0", 0},
        {"-1", "1", -1},
        {"0.1", "0.09", 1},
        {"-0.1", "-0.09", -1},
        {"1", "0.9999999999999999999999999999", 1},
        {kLargest, "7.9228162514264337593543950335", 1},
        {"-" + kLargest, kLargest, -1},
        {"1000", "999.99", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        const DecimalValue a = D(c.a);
        const DecimalValue b = D(c.b);
        EXPECT_EQ(a == b, c.order == 0);
        EXPECT_EQ(a != b, c.order != 0);
        EXPECT_EQ(a < b, c.order < 0);
        EXPECT_EQ(a <= b, c.order <= 0);
        EXPECT_EQ(a > b, c.order > 0);
        EXPECT_EQ(a >= b, c.order >= 0);
        // The same pair with its sides swapped, which catches a comparison that aligns only one of
        // its operands.
        EXPECT_EQ(b < a, c.order > 0);
    }
}

// The integer may stand on either side, so the operators must let both operands convert.
TEST(DecimalValueComparison, ComparesWithPlainIntegers) {
    const DecimalValue thousand = 1000;
    EXPECT_TRUE(thousand >= 1000);
    EXPECT_TRUE(999 < thousand);
    EXPECT_TRUE(thousand == 1000LL);
}

// Only an exact half looks at the even neighbour: 2.5 gives 2, but 2.51 gives 3. The result has
// scale 0 even for input such as "2.50", and -0.5 becomes a plain "0".
TEST(DecimalValueRound, RoundsToNearestWholeWithTiesToEven) {
    struct Case {
        std::string value;
        std::string rounded;
    };
    const std::vector<Case> cases = {
        {"2.5", "2"},   {"3.5", "4"},  {"-2.5", "-2"}, {"-3.5", "-4"}, {"2.51", "3"},
        {"0.5", "0"},   {"-0.5", "0"}, {"1.49", "1"},  {"2.50", "2"},  {"7", "7"},
        {"0.0000000000000000000000000001", "0"},
        {"7.9228162514264337593543950335", "8"},
        {"7922816251426433759354395033.5", "7922816251426433759354395034"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const DecimalValue rounded = Round(D(c.value));
        EXPECT_EQ(rounded.ToString(), c.rounded);
        EXPECT_EQ(rounded.Scale(), 0);
    }
}

// The fraction is cut before the range is checked, so 2147483647.99 and -2147483648.9 still
// convert, although both lie outside the int32 range as written.
TEST(DecimalValueConversion, ToInt32TruncatesTowardZero) {
    struct Case {
        std::string value;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"7.9", 7},
        {"-7.9", -7},
        {"0.999", 0},
        {"2147483647", 2147483647},
        {"2147483647.99", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"-2147483648.9", std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(D(c.value).ToInt32(), c.expected);
    }
}

// The first whole values beyond either end throw instead of wrapping round, and the message
// carries the value.
TEST(DecimalValueConversion, ToInt32OutsideRangeThrows) {
    for (const std::string& value : {std::string("2147483648"), std::string("-2147483649"), kLargest}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ErrorMessageOf([&] { D(value).ToInt32(); }), "DecimalValue out of int32 range: " + value);
    }
}

// A float holds 24 significant bits, so 16777217, which is 2^24 + 1, lies halfway between two
// floats and goes to the even one, 16777216. Exact comparison is intended here: the result must be
// the nearest representable number, not just a close one.
TEST(DecimalValueConversion, ToFloatIsNearestThroughDouble) {
    EXPECT_EQ(D("0.5").ToFloat(), 0.5f);
    EXPECT_EQ(D("-0.25").ToFloat(), -0.25f);
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("0.1").ToFloat(), 0.1f);
    EXPECT_EQ(D("1234567").ToFloat(), 1234567.0f);
    EXPECT_EQ(D("16777217").ToFloat(), 16777216.0f);
    EXPECT_EQ(D("0.3333333333333333333333333333").ToDouble(), 1.0 / 3.0);
    EXPECT_EQ(D(kLargest).ToDouble(), 79228162514264337593543950335.0);
    EXPECT_EQ(D("-" + kLargest).ToFloat(), -79228162514264337593543950335.0f);
}

}  // namespace
}  // namespace volley
