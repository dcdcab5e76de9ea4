/*
 * Feeds labels as the game shows them to ReadShownAmount and compares the number read with the
 * expected one. Each case is a label with its amount, or with no amount where the label must be
 * refused. The table covers plain numbers, grouped thousands, short forms with a suffix and texts
 * that only resemble amounts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "autoplay/shown_amount.h"

namespace volley::autoplay {
namespace {

struct ShownCase {
    std::string label;
    std::optional<double> amount;
};

// Names the case by its label in test listings.
void PrintTo(const ShownCase& c, std::ostream* out) { *out << "'" << c.label << "'"; }

class ShownAmounts : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownAmounts, ReadAsAPlayerReadsThem) {
    const ShownCase& c = GetParam();
    const std::optional<double> read = ReadShownAmount(c.label);
    // A fatal assert, because the comparison below reads both optionals and may do so only when
    // both hold a value.
    ASSERT_EQ(read.has_value(), c.amount.has_value()) << "'" << c.label << "'";
    if (c.amount) {
        EXPECT_DOUBLE_EQ(*read, *c.amount) << "'" << c.label << "'";
    }
}

// Cases are named by index because test names may not hold the points, spaces and signs found in
// the labels. The suffix decides what a point means: "1.000" reads as 1000, but "1.23K" as 1.23 *
// 1000 = 1230.
INSTANTIATE_TEST_SUITE_P(
    Labels, ShownAmounts,
    ::testing::Values(ShownCase{"850", 850}, ShownCase{"0", 0}, ShownCase{" 42 ", 42},
                      // The full money label groups thousands with points.
                      ShownCase{"1.234.567", 1234567}, ShownCase{"1.000", 1000},
                      // Short forms: the point is a decimal point there.
                      ShownCase{"1.23K", 1230}, ShownCase{"12.3M", 12300000}, ShownCase{"123B", 123e9},
                      ShownCase{"4.56T", 4.56e12}, ShownCase{"7.89Qa", 7.89e15}, ShownCase{"1.00Qi", 1e18},
                      ShownCase{"2.50S", 2.5e21},
                      // Not amounts.
                      ShownCase{"MAX", std::nullopt}, ShownCase{"", std::nullopt}, ShownCase{"K", std::nullopt},
                      ShownCase{"1.2.3K", std::nullopt}, ShownCase{"LV 3", std::nullopt},
                      ShownCase{".5", std::nullopt}, ShownCase{"-5", std::nullopt}),
    [](const ::testing::TestParamInfo<ShownCase>& caseInfo) { return "case" + std::to_string(caseInfo.index); });

}  // namespace
}  // namespace volley::autoplay
