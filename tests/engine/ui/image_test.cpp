/*
 * Checks the arithmetic that decides which part of its box an image covers, with no screen or
 * world involved. A table of cases runs through `FilledPart`, and the tests after it cover fitting
 * a picture's proportions and how a `UiImage` combines both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_image.h"
#include "support/case_names.h"

namespace volley::platform {
namespace {

const UiBox kBar{{100, 50}, {500, 90}};  // 400 x 40

struct FillCase {
    const char* name;
    UiFillMethod method;
    bool fromEnd;
    float amount;
    UiBox expected;
};

// GoogleTest finds this by its name and uses it to show the case in messages; otherwise it would
// dump the bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class FillGeometry : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometry, CoversTheFilledShareFromItsOriginEdge) {
    const FillCase& c = GetParam();
    UiBox part = FilledPart(kBar, c.method, c.fromEnd, c.amount);
    EXPECT_NEAR(part.min.x, c.expected.min.x, 1e-3f);
    EXPECT_NEAR(part.max.x, c.expected.max.x, 1e-3f);
    EXPECT_NEAR(part.min.y, c.expected.min.y, 1e-3f);
    EXPECT_NEAR(part.max.y, c.expected.max.y, 1e-3f);
}

// A quarter of the 400 wide bar is 100, so it covers 100 to 200 from the left or 400 to 500 from
// the end. Vertical fills start at the bottom, or at the top with `fromEnd`. Not-a-number must
// give an empty part: carried through, it would yield a box no comparison accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillGeometry,
    ::testing::Values(FillCase{"LeftQuarter", UiFillMethod::Horizontal, false, 0.25f, {{100, 50}, {200, 90}}},
                      FillCase{"RightQuarter", UiFillMethod::Horizontal, true, 0.25f, {{400, 50}, {500, 90}}},
                      FillCase{"BottomHalf", UiFillMethod::Vertical, false, 0.5f, {{100, 50}, {500, 70}}},
                      FillCase{"TopHalf", UiFillMethod::Vertical, true, 0.5f, {{100, 70}, {500, 90}}},
                      FillCase{"MoreThanFullClamps", UiFillMethod::Horizontal, false, 1.7f, kBar},
                      FillCase{"BelowEmptyClamps", UiFillMethod::Horizontal, false, -0.2f, {{100, 50}, {100, 90}}},
                      FillCase{"NotANumberIsEmpty", UiFillMethod::Horizontal, false, std::nanf(""), {{100, 50}, {100, 90}}},
                      FillCase{"NotAFilledImage", UiFillMethod::None, false, 0.1f, kBar}),
    case_names::ByName());

TEST(UiImageShape, DrawnBoxAppliesAspectThenFill) {
    UiImage image;
    image.fillMethod = UiFillMethod::Horizontal;
    image.fillAmount = 37.f / 110.f;  // a level bar at 37 / 110
    EXPECT_NEAR(image.DrawnBox(kBar).Width(), 400.f * 37.f / 110.f, 1e-3f);
    EXPECT_FLOAT_EQ(image.ShownFill(), 37.f / 110.f);

    image.preserveAspect = true;
    image.fillAmount = 0.5f;
    // The square picture first fits as 100 x 100, centred from 100 to 200, and the fill then keeps
    // 100 to 150. Filling first would halve the box to 150 and leave a square 100 wide.
    UiBox square = image.DrawnBox({{0, 0}, {300, 100}}, {64, 64});
    EXPECT_NEAR(square.min.x, 100.f, 1e-3f) << "a square picture sits centred";
    EXPECT_NEAR(square.Width(), 50.f, 1e-3f) << "half of a 100 wide square";
    EXPECT_NEAR(square.Height(), 100.f, 1e-3f);
}

TEST(UiImageShape, FitAspectKeepsTheWholePictureInside) {
    // The limit is the height: 50 x 100 grows by 2 to 100 x 200, and the spare 100 of width is
    // split into 50 on each side.
    UiBox tall = FitAspect({{0, 0}, {200, 200}}, {50, 100});
    EXPECT_EQ(tall, (UiBox{{50, 0}, {150, 200}}));
    EXPECT_EQ(FitAspect({{0, 0}, {200, 200}}, {}), (UiBox{{0, 0}, {200, 200}})) << "no picture, no change";
}

}  // namespace
}  // namespace volley::platform
