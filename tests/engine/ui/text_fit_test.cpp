/*
 * Checks how text is shrunk, split and wrapped to fit a box, using a made-up font whose sizes can
 * be worked out by hand. FitText searches for a pixel size that suits a box, LayOutText lays text
 * out at one given size, and FitTextInto does the work of FitText in storage the caller keeps.
 * Each test makes its own FakeFont and passes on the function from Measure, so no real font is
 * needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/detail/ui_text_fit.h"

namespace volley::platform {
namespace {

// Every character is 0.6 of the pixel size wide, a line 1.2 high; counts its calls.
struct FakeFont {
    int calls = 0;
    TextMeasure Measure() {
        // The function holds a pointer to this FakeFont, so the font must outlive it. The products
        // are whole numbers until the one float division: 8 characters at size 50 give 1200 / 5 =
        // 240 wide.
        return [this](std::string_view text, int size) {
            ++calls;
            return Vec2{float(3 * size * int(text.size())) / 5, float(6 * size) / 5};
        };
    }
};

TEST(TextFit, KeepsTheAskedSizeWhenItFits) {
    FakeFont font;
    TextFit fit = FitText("LEVEL  1", {.pixelSize = 50, .minPixelSize = 10, .box = {400, 80}}, font.Measure());
    EXPECT_EQ(fit.pixelSize, 50);
    EXPECT_EQ(fit.lines, std::vector<std::string>{"LEVEL  1"});
    EXPECT_FLOAT_EQ(fit.size.x, 240);
    EXPECT_FLOAT_EQ(fit.lineHeight, 60);
}

TEST(TextFit, ShrinksALongNumberToTheLargestSizeThatFits) {
    FakeFont font;
    // 13 characters at size s are 7.8 s wide: 400 wide fits s = 51, not 52.
    TextFit fit = FitText("1.234.567.890", {.pixelSize = 80, .minPixelSize = 10, .box = {400, 100}}, font.Measure());
    EXPECT_EQ(fit.pixelSize, 51);
    EXPECT_LE(fit.size.x, 400);
    // Stepping down from 80 to 51 one size at a time would try 30 sizes, so the bound rules that
    // out.
    EXPECT_LT(font.calls, 12) << "a few sizes tried, not every one";
}

TEST(TextFit, ShrinksToTheBoxHeightToo) {
    FakeFont font;
    TextFit fit = FitText("MAX", {.pixelSize = 100, .minPixelSize = 10, .box = {1000, 60}}, font.Measure());
    // A line is 60 high at size 50 and 61.2 at 51: filling the box exactly still counts as
    // fitting.
    EXPECT_EQ(fit.pixelSize, 50);
}

TEST(TextFit, StopsAtTheLeastSizeAndOverflows) {
    FakeFont font;
    TextFit fit = FitText("1.234.567.890.123", {.pixelSize = 60, .minPixelSize = 30, .box = {100, 100}},
                          font.Measure());
    EXPECT_EQ(fit.pixelSize, 30);
    // 17 characters at size 30 are 306 wide.
    EXPECT_GT(fit.size.x, 100);
}

TEST(TextFit, WithoutShrinkingKeepsTheSize) {
    FakeFont font;
    // 13 characters at size 80 are 624 wide, far past the box, yet the size stays.
    TextFit fit = FitText("1.234.567.890", {.pixelSize = 80, .box = {100, 100}, .shrink = false}, font.Measure());
    EXPECT_EQ(fit.pixelSize, 80);
}

TEST(TextFit, KeepsLineBreaks) {
    FakeFont font;
    TextFit fit = FitText("YOU EARNED\n12.5K", {.pixelSize = 20, .box = {1000, 1000}}, font.Measure());
    EXPECT_EQ(fit.lines, (std::vector<std::string>{"YOU EARNED", "12.5K"}));
    EXPECT_FLOAT_EQ(fit.size.y, 48);
    EXPECT_FLOAT_EQ(fit.size.x, 120);
}

TEST(TextFit, WrapsWordsToTheWidth) {
    FakeFont font;
    // At size 10 a character is 6 wide: 60 fits ten characters a line.
    TextFit fit = LayOutText("HOLD TO AIM AND SHOOT", 10, 60, true, font.Measure());
    // "HOLD TO AIM" would be 11 characters, 66 wide, so AIM moves down; the space at the break is
    // dropped.
    EXPECT_EQ(fit.lines, (std::vector<std::string>{"HOLD TO", "AIM AND", "SHOOT"}));
    TextFit longWord = LayOutText("UNBREAKABLEWORD OK", 10, 60, true, font.Measure());
    EXPECT_EQ(longWord.lines, (std::vector<std::string>{"UNBREAKABLEWORD", "OK"})) << "a long word keeps its line";
}

TEST(TextFit, WrappedTextShrinksUntilItsLinesFitTheHeight) {
    FakeFont font;
    const std::string text = "WATCH A VIDEO TO DOUBLE YOUR REWARD";
    TextFit fit = FitText(text, {.pixelSize = 60, .minPixelSize = 8, .box = {300, 150}, .wrap = true},
                          font.Measure());
    EXPECT_LE(fit.size.x, 300);
    EXPECT_LE(fit.size.y, 150);
    // At 38 the text takes three lines, 136.8 high, with "WATCH A VIDEO" 296.4 wide. At 39 that
    // line would be 304.2 wide, so the words need four lines, 187.2 high.
    TextFit larger = LayOutText(text, fit.pixelSize + 1, 300, true, font.Measure());
    EXPECT_TRUE(larger.size.x > 300 || larger.size.y > 150) << "the largest size that fits";
}

// A label laid out again and again into the same storage, as a counter is,
// ends as a fresh layout would, whatever it held before.
TEST(TextFit, LayingOutIntoUsedStorageMatchesAFreshLayout) {
    FakeFont font;
    TextFit fit, trial;
    const TextFitRequest wide{.pixelSize = 20, .box = {1000, 1000}};
    // Three lines go in first, so a later text of one line would show any line left behind.
    FitTextInto("ONE\nTWO\nTHREE", wide, font.Measure(), fit, trial);
    ASSERT_EQ(fit.lines.size(), 3u);
    struct Case {
        std::string text;
        TextFitRequest request;
    };
    for (const Case& c : {Case{"1.234.567.890", {.pixelSize = 80, .minPixelSize = 10, .box = {400, 100}}},
                          Case{"7", wide}, Case{"YOU EARNED\n12.5K", wide},
                          Case{"WATCH A VIDEO TO DOUBLE YOUR REWARD",
                               {.pixelSize = 60, .minPixelSize = 8, .box = {300, 150}, .wrap = true}}}) {
        FitTextInto(c.text, c.request, font.Measure(), fit, trial);
        const TextFit fresh = FitText(c.text, c.request, font.Measure());
        EXPECT_EQ(fit.lines, fresh.lines) << c.text;
        EXPECT_EQ(fit.pixelSize, fresh.pixelSize) << c.text;
        EXPECT_EQ(fit.size, fresh.size) << c.text;
    }
}

}  // namespace
}  // namespace volley::platform
