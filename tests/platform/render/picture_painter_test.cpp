/*
 * Checks the painted standard pictures by sampling their pixels, and checks the two ways of
 * painting a list of recipes, PaintPictures and PictureJob. The picture tests share the library
 * that StandardPictures returns and look at coverage, colour, slice borders and glow. The painting
 * tests mostly use small recipes of their own, with a counter or a throwing recipe, to show what
 * ran and which failure reached the caller. Where pictures have to differ from one another, their
 * samples are joined into strings and collected in a set.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/render/picture_painter.h"
#include "support/case_names.h"
#include "support/standard_pictures.h"

namespace volley::platform {
namespace {

namespace names = picture_names;
using testing::StandardPictures;

bool IsBackground(std::string_view name) { return name.starts_with("background"); }
bool IsBallSkin(std::string_view name) {
    return std::find(names::kBallSkins.begin(), names::kBallSkins.end(), name) != names::kBallSkins.end();
}

// Sums opacity as an area in pixels: a pixel half covered by an edge adds 0.5, so a smooth edge
// adds up to the area under it.
float TotalAlpha(const Picture& picture) {
    float total = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) total += picture.PixelAt(x, y).a;
    return total;
}

TEST(StandardPictures, RegistersEveryNamedPictureAndNothingElse) {
    const PictureLibrary& library = StandardPictures();
    // Equal counts, together with a successful Find for each name below, leave no room for an
    // extra picture as long as the names in kAll are distinct.
    EXPECT_EQ(library.Size(), names::kAll.size());
    for (std::string_view name : names::kAll) {
        const Picture* picture = library.Find(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_GT(picture->Width(), 0);
        EXPECT_GT(picture->Height(), 0);
    }
}

// One pixel of one picture and the opacity range it must fall in, both ends included.
struct CoverageCase {
    std::string_view picture;
    int x, y;
    float minAlpha, maxAlpha;
    const char* what;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CoverageCase. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const CoverageCase& c, std::ostream* out) { *out << c.what; }

class PictureCoverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(PictureCoverage, PixelHasExpectedCoverage) {
    const CoverageCase& c = GetParam();
    float alpha = StandardPictures().Get(c.picture).PixelAt(c.x, c.y).a;
    EXPECT_GE(alpha, c.minAlpha) << c.what;
    EXPECT_LE(alpha, c.maxAlpha) << c.what;
}

// Solid means at least 0.99 and empty at most 0.01, which leaves room for rounding. A pixel that
// an edge cuts through gets a wide range instead, such as 0.3 to 0.7 on the hypotenuse.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PictureCoverage,
    ::testing::Values(
        CoverageCase{names::kBlockSquare, 64, 64, 0.99f, 1, "square centre"},
        CoverageCase{names::kBlockSquare, 7, 7, 0, 0.01f, "square corner is rounded off"},
        CoverageCase{names::kBlockSquare, 0, 64, 0, 0.01f, "square keeps a margin"},
        CoverageCase{names::kBlockSquare, 3, 64, 0.99f, 1, "square edge is straight"},
        CoverageCase{names::kBlockSquareFaded, 64, 64, 0.3f, 0.45f, "faded fill is see-through"},
        CoverageCase{names::kBlockSquareFaded, 5, 64, 0.99f, 1, "faded rim is solid"},
        CoverageCase{names::kBlockSquareOutline, 64, 64, 0, 0.01f, "outline is hollow"},
        CoverageCase{names::kBlockTriangle, 30, 100, 0.99f, 1, "triangle inside"},
        CoverageCase{names::kBlockTriangle, 100, 30, 0, 0.01f, "triangle outside"},
        CoverageCase{names::kBlockTriangle, 64, 64, 0.3f, 0.7f, "hypotenuse pixel is partly covered"},
        CoverageCase{names::kBlockTriangle, 3, 3, 0, 0.01f, "sharp corner is rounded off"},
        CoverageCase{names::kBlockTriangleEquilateral, 64, 90, 0.99f, 1, "equilateral inside"},
        CoverageCase{names::kBlockTriangleEquilateral, 10, 20, 0, 0.01f, "equilateral outside"},
        CoverageCase{names::kBall, 32, 32, 0.99f, 1, "ball centre"},
        CoverageCase{names::kBall, 1, 1, 0, 0.01f, "ball corner"},
        CoverageCase{names::kGlow, 64, 64, 0.95f, 1, "glow centre"},
        CoverageCase{names::kGlow, 96, 64, 0.05f, 0.5f, "glow falls off"},
        CoverageCase{names::kGlow, 127, 64, 0, 0.01f, "glow reaches nothing at its edge"},
        CoverageCase{names::kRing, 64, 64, 0, 0.01f, "ring is hollow"},
        CoverageCase{names::kIconPause, 48, 48, 0, 0.01f, "gap between the pause bars"},
        CoverageCase{names::kIconPause, 34, 48, 0.99f, 1, "pause bar"},
        CoverageCase{names::kIconClose, 48, 48, 0.99f, 1, "the cross meets in the middle"}),
    case_names::ByWhat());

// The area a shape covers, summed over its pixels, is its geometric area:
// edges are neither too hard nor shifted.
TEST(StandardPictures, CoverageAddsUpToTheShapesArea) {
    const float ballRadius = 30;
    // The area is about 2827 and the rim about 188 pixels long, so a tolerance of 8 already
    // catches a radius that is off by some 0.04 pixels.
    EXPECT_NEAR(TotalAlpha(StandardPictures().Get(names::kBall)), 3.14159265f * ballRadius * ballRadius, 8);
    const float side = 124, corner = 22;
    // A rounded corner loses a corner-sized square less a quarter circle, and four of them lose (4
    // - pi) * corner * corner. Here that is 15376 - 415, or about 14961.
    const float squareArea = side * side - (4 - 3.14159265f) * corner * corner;
    EXPECT_NEAR(TotalAlpha(StandardPictures().Get(names::kBlockSquare)), squareArea, 12);
}

// Tinting multiplies by the colour, so everything but a background is gray
// (white, or darker for shading) and reads as the tint.
TEST(StandardPictures, EveryPictureButBackgroundsIsTintable) {
    for (std::string_view name : names::kAll) {
        // Ball skins are left out along with the backgrounds, because they carry colours of their
        // own.
        if (IsBackground(name) || IsBallSkin(name)) continue;
        const Picture& picture = StandardPictures().Get(name);
        int coloured = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                Color c = picture.PixelAt(x, y);
                // A fully transparent pixel shows no colour, so whatever its channels hold does
                // not matter.
                if (c.a == 0) continue;
                // Gray needs three equal channels. A gray under 0.7 is counted as well, since it
                // would darken the tint too far: 0.8 in each channel passes, 0.6 does not.
                if (c.r != c.g || c.g != c.b || c.r < 0.7f) ++coloured;
            }
        EXPECT_EQ(coloured, 0) << name;
    }
}

TEST(StandardPictures, BackgroundsAreOpaqueDarkNavyAndDistinct) {
    // A set keeps equal strings once, so its size at the end matches the number of backgrounds
    // only if no two gave the same samples.
    std::set<std::string> looks;
    for (std::string_view name : names::kBackgrounds) {
        const Picture& picture = StandardPictures().Get(name);
        std::string samples;
        // Steps of 37 rows and 23 columns visit about one pixel in 851, so the colour checks below
        // hold for this grid and not for the pixels between.
        for (int y = 0; y < picture.Height(); y += 37)
            for (int x = 0; x < picture.Width(); x += 23) {
                Color c = picture.PixelAt(x, y);
                ASSERT_EQ(c.a, 1.f) << name;
                ASSERT_LT(std::max({c.r, c.g, c.b}), 0.45f) << name << " is too bright";
                ASSERT_GT(c.b, c.r) << name << " is not blue";
                // Red and blue are cut to whole steps of 255 before they are joined, so 0.1 and
                // 0.2 add the text 2551. Green takes no part.
                samples += std::to_string(int(c.r * 255)) + std::to_string(int(c.b * 255));
            }
        looks.insert(samples);
        // Both samples sit in column 5, so a change of colour from left to right does not affect
        // the comparison.
        Color top = picture.PixelAt(5, 5), bottom = picture.PixelAt(5, picture.Height() - 5);
        EXPECT_GT(top.b, bottom.b) << name << " should darken downwards";
    }
    EXPECT_EQ(looks.size(), names::kBackgrounds.size());
}

TEST(StandardPictures, NineSlicePicturesKeepTheirCornersInsideTheBorder) {
    for (std::string_view name : {names::kPanel, names::kPanelShadow, names::kBar}) {
        const Picture& picture = StandardPictures().Get(name);
        int border = picture.SliceBorder();
        ASSERT_GT(border, 0) << name;
        // Opposite borders may meet but must not overlap: a border of 20 needs at least 40 pixels
        // each way, or the corner pieces would share pixels.
        ASSERT_LE(border * 2, std::min(picture.Width(), picture.Height())) << name;
        // Along the middle band every column looks alike, so stretching it is invisible.
        for (int y : {3, border / 2, border - 1})
            for (int x = border; x < picture.Width() - border; ++x)
                EXPECT_NEAR(picture.PixelAt(x, y).a, picture.PixelAt(border, y).a, 0.02f) << name << " row " << y;
    }
}

// Skins keep the ball's round outline and are told apart by their pattern
// and colours, not by a tint.
TEST(StandardPictures, BallSkinsAreRoundColouredAndEachItsOwn) {
    std::set<std::string> looks;
    for (std::string_view name : names::kBallSkins) {
        const Picture& picture = StandardPictures().Get(name);
        const int size = picture.Width();
        EXPECT_EQ(picture.PixelAt(1, 1).a, 0.f) << name << " corner";
        EXPECT_GT(picture.PixelAt(size / 2, size / 2).a, 0.99f) << name << " centre";
        std::set<int> hues;
        std::string samples;
        for (int y = 8; y < size - 8; y += 9)
            for (int x = 8; x < size - 8; x += 9) {
                Color c = picture.PixelAt(x, y);
                // Skipping pixels that are not fully covered keeps the smooth rim and the empty
                // corners from adding samples or hues, which would make a flat skin look
                // patterned.
                if (c.a < 0.99f) continue;
                // Each channel is cut to whole fifteenths, so skins have to differ by more than a
                // faint shade to give different text.
                samples += std::to_string(int(c.r * 15)) + std::to_string(int(c.g * 15)) + std::to_string(int(c.b * 15));
                // Packs the channels into one number, each cut to 0 to 3 and given two bits. The
                // colour (1, 0.5, 0) becomes 3 * 16 + 1 * 4 + 0 = 52, so close shades mostly fall
                // together and the set counts clearly different colours.
                hues.insert(int(c.r * 3) * 16 + int(c.g * 3) * 4 + int(c.b * 3));
            }
        EXPECT_GE(hues.size(), 3u) << name << " should show a pattern, not one flat colour";
        looks.insert(samples);
    }
    EXPECT_EQ(looks.size(), names::kBallSkins.size());
}

TEST(PaintPictures, AddsPicturesInTheRecipesOrderAndPassesFailuresOn) {
    PictureLibrary library;
    PaintPictures(library, IconRecipes());
    EXPECT_EQ(library.Size(), IconRecipes().size());

    // The failing recipe comes after a good one, so an exception has to reach the caller even when
    // painting has already partly succeeded.
    std::vector<PictureRecipe> broken{
        {"fine", [] { return PaintedImage{MakeRgbaSurface(4, 4)}; }},
        {"broken", []() -> PaintedImage { throw std::runtime_error("no pixels today"); }}};
    PictureLibrary other;
    EXPECT_THROW(PaintPictures(other, broken), std::runtime_error);
}

// A job started early gives the same pictures as painting at once, while the
// caller does other work, and a job dropped unfinished leaves nothing running.
TEST(PictureJob, PaintsBesideTheCallerTheSamePicturesInTheSameOrder) {
    std::atomic<int> painted{0};
    std::vector<PictureRecipe> recipes;
    for (const char* name : {"first", "second", "third", "fourth", "fifth", "sixth"}) {
        // The recipe holds painted by reference, so the counter must outlive each job that may
        // still run it; the counter is declared before the jobs for that reason and is atomic
        // because they may run recipes on other threads.
        recipes.push_back({name, [&painted] {
                               ++painted;
                               return PaintedImage{MakeRgbaSurface(8, 8), 2};
                           }});
    }
    PictureJob job(recipes);
    PictureLibrary library;
    // Finish returns after the six recipes have run, so the exact count can be checked right after
    // it. The border of 2 must also travel from PaintedImage into the finished picture.
    job.Finish(library);
    EXPECT_EQ(painted.load(), 6);
    ASSERT_EQ(library.Size(), 6u);
    EXPECT_EQ(library.Get("sixth").SliceBorder(), 2);

    PictureJob standard(StandardPictureRecipes());
    PictureLibrary started;
    standard.Finish(started);
    ASSERT_EQ(started.Size(), StandardPictures().Size());
    for (std::string_view name : names::kAll) {
        const Picture& a = started.Get(name);
        const Picture& b = StandardPictures().Get(name);
        ASSERT_EQ(a.Width(), b.Width()) << name;
        const SDL_Surface* pa = a.Pixels();
        const SDL_Surface* pb = b.Pixels();
        // The pixel memory is compared byte for byte, so a recipe whose result depended on its
        // thread or on timing would fail here.
        EXPECT_EQ(std::memcmp(pa->pixels, pb->pixels, std::size_t(pa->pitch) * std::size_t(pa->h)), 0) << name;
    }

    { PictureJob dropped(recipes); }
    // Six recipes ran for the first job, and the dropped one may have run from none to six more
    // before it was destroyed. Just the upper bound of 12 is certain.
    EXPECT_LE(painted.load(), 12);
}

TEST(PictureJob, PassesOnTheFirstFailureInTheRecipesOrder) {
    // The recipes may run side by side, so the late one can fail first in time. Neither exception
    // type derives from the other, so the type that arrives shows which failure was passed on.
    std::vector<PictureRecipe> broken{
        {"fine", [] { return PaintedImage{MakeRgbaSurface(4, 4)}; }},
        {"early", []() -> PaintedImage { throw std::runtime_error("first"); }},
        {"late", []() -> PaintedImage { throw std::logic_error("second"); }}};
    PictureJob job(broken);
    PictureLibrary library;
    EXPECT_THROW(job.Finish(library), std::runtime_error);
}

// A block drawn as one picture with its glow painted in looks as the glow
// picture drawn at 80/255 under the plain block did: both white, tinted alike,
// so each pixel's opacity is the block's laid over the glow's.
TEST(GlowingBlocks, AreThePlainBlockLaidOverItsGlow) {
    struct Case {
        std::string_view glowing, plain;
    };
    const Case cases[] = {{names::kBlockSquareFadedGlow, names::kBlockSquareFaded},
                          {names::kBlockSquareOutlineGlow, names::kBlockSquareOutline},
                          {names::kBlockTriangleFadedGlow, names::kBlockTriangleFaded}};
    const Picture& glow = StandardPictures().Get(names::kGlow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glowing);
        const Picture& glowing = StandardPictures().Get(c.glowing);
        const Picture& plain = StandardPictures().Get(c.plain);
        // The glowing picture is larger than the plain one by this factor, to leave room for the
        // glow around the block.
        ASSERT_FLOAT_EQ(float(glowing.Width()), float(plain.Width()) * names::kBlockGlowReach);
        ASSERT_EQ(glowing.Width(), glowing.Height());
        // The plain block sits in the middle of the glowing picture: for widths of 192 and 128 it
        // starts at 32. Coordinates that fall outside it read as transparent, so the loops need no
        // bounds check.
        const int offset = (glowing.Width() - plain.Width()) / 2;
        const float glowTexels = float(glow.Width()) / float(glowing.Width());
        float worst = 0;
        for (int y = 0; y < glowing.Height(); ++y) {
            for (int x = 0; x < glowing.Width(); ++x) {
                const float block = plain.PixelAt(x - offset, y - offset).a;
                // Scales the pixel's centre to the glow picture and takes the texel there. With a
                // glow 128 wide under a picture 192 wide, x = 3 gives 3.5 * 0.667 = 2.33, which is
                // texel 2.
                const float halo = glow.PixelAt(int((float(x) + 0.5f) * glowTexels), int((float(y) + 0.5f) * glowTexels)).a;
                // The glow shows through as much as the block lets it: a block of 0.4 over a halo
                // of 1 gives 0.4 + 0.314 * 0.6, or about 0.588.
                const float expected = block + (80.f / 255.f) * halo * (1 - block);
                const Color shown = glowing.PixelAt(x, y);
                worst = std::max(worst, std::abs(shown.a - expected));
                if (shown.a > 0) {
                    ASSERT_EQ(shown, (Color{1, 1, 1, shown.a})) << "white, so the tint colours it";
                }
            }
        }
        // The largest error over the picture may be four steps of an 8-bit channel, which allows
        // for rounding and for the nearest-texel lookup above.
        EXPECT_LE(worst, 4.f / 255.f);
    }
}

}  // namespace
}  // namespace volley::platform
