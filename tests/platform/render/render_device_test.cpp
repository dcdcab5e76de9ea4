/*
 * Checks what RenderDevice really draws by reading pixels back from a small software surface. The
 * fixture clears the surface to navy, a test draws in a strong colour, and At compares chosen
 * points inside and outside the shape, where an untouched pixel still reads (0, 0, 51).
 * Parameterized tests repeat this for fill origins and quarter turns. The last tests make their
 * own devices, to cover a picture that outlives its renderer and a headless device that has no
 * pixels to read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/log.h"
#include "platform/render/picture_painter.h"
#include "platform/render/render_device.h"
#include "support/standard_pictures.h"

namespace volley::platform {
namespace {

namespace names = picture_names;
using testing::StandardPictures;

// Blue 0.2 * 255 = 51, the background value the tests look for where nothing was drawn.
constexpr Color kNavy{0, 0, 0.2f, 1};
constexpr Color kRed{1, 0, 0, 1};

// Plain ints rather than bytes, so the matcher's differences can go below zero and print as
// numbers.
struct Rgba {
    int r, g, b, a;
};

// Expects four bytes per pixel in the order red, green, blue, alpha, and a point inside the
// surface. Surfaces in another format must be converted first.
Rgba PixelOf(const SDL_Surface* surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Allows 3 either way in each channel for rounding, so 246 accepts 243 to 249. Alpha is not
// compared.
MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// GoogleTest finds this through the argument's namespace and uses it to show the colour in a
// failed expectation.
void PrintTo(const Rgba& c, std::ostream* out) { *out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")"; }

// A 64 x 64 software target: no window, no GPU.
class SoftwareDevice : public ::testing::Test {
protected:
    void SetUp() override { device.Clear(kNavy); }
    // Reads the surface's memory directly, so the tests rely on a draw having reached it by the
    // time the call returns.
    Rgba At(int x, int y) const { return PixelOf(target.get(), x, y); }
    const Picture& Get(std::string_view name) const { return StandardPictures().Get(name); }

    // Declared before device, which draws into it: the surface is made first and freed last.
    SurfacePtr target = MakeRgbaSurface(64, 64);
    RenderDevice device = RenderDevice::ForSurface(target.get());
};

TEST_F(SoftwareDevice, DrawsAPictureInItsTint) {
    device.DrawPicture(Get(names::kBall), {32, 32}, {40, 40}, 0, kRed);
    EXPECT_THAT(At(32, 32), IsRgb(255, 0, 0));
    EXPECT_THAT(At(2, 2), IsRgb(0, 0, 51));
    device.DrawPicture(Get(names::kBall), {32, 32}, {40, 40}, 0, {0, 1, 0, 0.5f});
    // Half of green 255 over half of red 255 leaves about 128 in both.
    EXPECT_THAT(At(32, 32), IsRgb(128, 128, 0)) << "half-transparent green over red";
}

TEST_F(SoftwareDevice, DrawsLinesAcrossTheirWidthOnly) {
    // Width 4 around y = 40 covers 38 to 42, so rows 39 and 40 are inside and row 34 is well
    // clear. The line starts at x = 8, which leaves x = 4 empty.
    device.DrawLine({8, 40}, {56, 40}, 4, {0, 1, 0, 1});
    EXPECT_THAT(At(32, 39), IsRgb(0, 255, 0));
    EXPECT_THAT(At(32, 40), IsRgb(0, 255, 0));
    EXPECT_THAT(At(32, 34), IsRgb(0, 0, 51));
    EXPECT_THAT(At(4, 40), IsRgb(0, 0, 51)) << "lines stop at their ends";

    device.DrawLine({10, 10}, {54, 54}, 3, kRed);
    EXPECT_THAT(At(32, 32), IsRgb(255, 0, 0));
    // This point is 20 / sqrt(2), about 14 pixels, from the diagonal, whose half width is 1.5.
    EXPECT_THAT(At(40, 20), IsRgb(0, 0, 51));
}

// A streak: wide and solid at its head, narrow and faded to nothing at its tail.
TEST_F(SoftwareDevice, DrawsATaperNarrowingAndFadingTowardsItsTail) {
    // Width runs from 12 to 2 and alpha from 1 to 0 over 48 pixels. At x = 50 the streak is about
    // 3 wide, so row 28 is outside it, while near the head it is almost 12 wide and covers that
    // row. Half-way, green is near 125.
    device.DrawTaper({8, 32}, {56, 32}, 12, 2, {0, 1, 0, 1}, {0, 1, 0, 0});
    EXPECT_THAT(At(9, 32), IsRgb(0, 246, 1)) << "solid at the head";
    EXPECT_THAT(At(9, 28), IsRgb(0, 246, 1)) << "and wide there";
    EXPECT_THAT(At(50, 28), IsRgb(0, 0, 51)) << "narrow near the tail";
    EXPECT_LT(At(54, 32).g, 40) << "faded near the tail";
    const Rgba middle = At(32, 32);
    EXPECT_GT(middle.g, 90);
    EXPECT_LT(middle.g, 170) << "half faded half-way";
    EXPECT_THAT(At(4, 32), IsRgb(0, 0, 51)) << "nothing before the head";
}

// One fill to draw, with a point that must be covered and one that must stay background.
struct FillCase {
    FillOrigin origin;
    float amount;
    int filledX, filledY, emptyX, emptyY;
};

// Also names the parameterized tests, where GoogleTest accepts only letters, digits and
// underscores. The final return serves a value outside the four listed.
const char* OriginName(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Left: return "FromLeft";
        case FillOrigin::Right: return "FromRight";
        case FillOrigin::Top: return "FromTop";
        case FillOrigin::Bottom: return "FromBottom";
    }
    return "FromElsewhere";
}

void PrintTo(const FillCase& c, std::ostream* out) { *out << OriginName(c.origin); }

class FilledPicture : public SoftwareDevice, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledPicture, ShowsOnlyTheFilledPartFromItsOrigin) {
    const FillCase& c = GetParam();
    device.DrawPicture(Get(names::kPanel), {32, 32},
                       {60, 60}, 0, kRed, {c.origin, c.amount});
    EXPECT_THAT(At(c.filledX, c.filledY), IsRgb(255, 0, 0));
    EXPECT_THAT(At(c.emptyX, c.emptyY), IsRgb(0, 0, 51));
}

// The panel spans 2 to 62 on both axes. Half from the left fills x up to 32, so 20 is red and 44
// is not. A quarter is 15 pixels: from the top it ends at y = 17, between 8 and 24; from the
// bottom it begins at y = 47, between 40 and 56.
INSTANTIATE_TEST_SUITE_P(Origins, FilledPicture,
                         ::testing::Values(FillCase{FillOrigin::Left, 0.5f, 20, 32, 44, 32},
                                           FillCase{FillOrigin::Right, 0.5f, 44, 32, 20, 32},
                                           FillCase{FillOrigin::Top, 0.25f, 32, 8, 32, 24},
                                           FillCase{FillOrigin::Bottom, 0.25f, 32, 56, 32, 40}),
                         [](const auto& caseInfo) { return std::string(OriginName(caseInfo.param.origin)); });

TEST_F(SoftwareDevice, EmptyFillDrawsNothing) {
    device.DrawPicture(Get(names::kPanel), {32, 32}, {60, 60}, 0, kRed, {FillOrigin::Left, 0});
    EXPECT_THAT(At(32, 32), IsRgb(0, 0, 51));
}

struct RotationCase {
    float degrees;
    int insideX, insideY, outsideX, outsideY;
};

// The cast drops the decimal point, which a test name can't hold: 90 becomes Turned90.
std::string RotationName(const RotationCase& c) { return "Turned" + std::to_string(static_cast<int>(c.degrees)); }

void PrintTo(const RotationCase& c, std::ostream* out) { *out << RotationName(c); }

class RotatedTriangle : public SoftwareDevice, public ::testing::WithParamInterface<RotationCase> {};

// The right triangle's right angle sits bottom left and turns clockwise with the rotation.
TEST_P(RotatedTriangle, TurnsClockwise) {
    const RotationCase& c = GetParam();
    device.DrawPicture(Get(names::kBlockTriangle), {32, 32}, {60, 60}, c.degrees, kRed);
    EXPECT_GT(At(c.insideX, c.insideY).r, 200);
    EXPECT_THAT(At(c.outsideX, c.outsideY), IsRgb(0, 0, 51));
}

// The inside point follows the right angle from bottom left to top left, top right and bottom
// right. The outside point is the opposite corner each time, so a turn the wrong way fails at 90
// and 270.
INSTANTIATE_TEST_SUITE_P(Quarters, RotatedTriangle,
                         ::testing::Values(RotationCase{0, 12, 52, 52, 12}, RotationCase{90, 12, 12, 52, 52},
                                           RotationCase{180, 52, 12, 12, 52}, RotationCase{270, 52, 52, 12, 12}),
                         [](const auto& caseInfo) { return RotationName(caseInfo.param); });

TEST_F(SoftwareDevice, StretchesNineSlicePicturesWithoutBendingTheirCorners) {
    // The rect is given by its top left corner and size, unlike DrawPicture, which takes a centre.
    // It spans x 4 to 60 and y 20 to 44.
    device.DrawSlicedPicture(Get(names::kPanel), {4, 20, 56, 24}, 8, kRed);
    EXPECT_THAT(At(32, 32), IsRgb(255, 0, 0));
    EXPECT_THAT(At(5, 32), IsRgb(255, 0, 0)) << "the straight side reaches the rect's edge";
    EXPECT_THAT(At(4, 20), IsRgb(0, 0, 51)) << "the corner stays round";
}

TEST_F(SoftwareDevice, NineSliceCellsMeetWithoutASeamBetweenPixels) {
    // Every edge falls between pixels. With a border of 8.7 the cells meet near x = 13.1 and 51.0,
    // and y = 19.0 and 42.2. A gap or a half-covered pixel there would let navy through, beyond
    // the matcher's tolerance.
    device.DrawSlicedPicture(Get(names::kPanel), {4.4f, 10.3f, 55.3f, 40.6f}, 8.7f, kRed);
    // Along the middle row and column, where cells meet.
    for (int x = 14; x < 52; ++x) EXPECT_THAT(At(x, 30), IsRgb(255, 0, 0)) << x;
    for (int y = 20; y < 44; ++y) EXPECT_THAT(At(32, y), IsRgb(255, 0, 0)) << y;
}

// A viewport: draws count from its corner and stay inside it; a clear fills
// only it, and a clip inside it counts from its corner too.
TEST_F(SoftwareDevice, DrawsIntoAViewportAndNothingOutsideIt) {
    // Covers x 16 to 47 and y 8 to 55 of the target. OutputSize follows the viewport while
    // TargetSize keeps the full 64.
    device.SetViewport(RectPx{16, 8, 32, 48});
    EXPECT_EQ(device.OutputSize().x, 32);
    EXPECT_EQ(device.TargetSize().x, 64);
    device.Clear(kRed);
    EXPECT_THAT(At(20, 10), IsRgb(255, 0, 0));
    EXPECT_THAT(At(10, 10), IsRgb(0, 0, 51)) << "left of the viewport";
    EXPECT_THAT(At(20, 60), IsRgb(0, 0, 51)) << "below it";
    // Starts 10 pixels left of the viewport, so it would span x 6 to 26 on the target; the part
    // before 16 must be cut.
    device.DrawFilledRect({-10, 0, 20, 10}, {0, 1, 0, 1});
    EXPECT_THAT(At(20, 12), IsRgb(0, 255, 0)) << "moved to the viewport's corner";
    EXPECT_THAT(At(12, 12), IsRgb(0, 0, 51)) << "cut at the viewport's edge";
    // Row 20 of the viewport is row 28 of the target, so the clip lets through rows 28 to 31 only.
    // Row 33 keeps the red of the clear.
    device.SetClip(RectPx{0, 20, 32, 4});
    device.DrawFilledRect({0, 0, 32, 48}, {0, 0, 1, 1});
    EXPECT_THAT(At(30, 29), IsRgb(0, 0, 255));
    EXPECT_THAT(At(30, 33), IsRgb(255, 0, 0)) << "outside the clip";
    // The clip is not lifted separately, so the next draw shows at (1, 1) only if the old clip no
    // longer holds it back.
    device.SetViewport(std::nullopt);
    device.DrawFilledRect({0, 0, 4, 4}, {0, 1, 0, 1});
    EXPECT_THAT(At(1, 1), IsRgb(0, 255, 0)) << "the whole target again";
}

TEST_F(SoftwareDevice, DrawsTextInItsColourAroundTheAnchor) {
    TextSlot slot;
    Vec2 size = device.DrawText(slot, "888", 24, {32, 32}, kRed);
    EXPECT_EQ(size, device.Text().Measure("888", 24));
    int red = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Rgba c = At(x, y);
            // Picks pixels the glyphs cover almost fully. Soft edges with less red are left out,
            // and the navy background has none.
            if (c.r > 200 && c.g < 30) {
                ++red;
                EXPECT_NEAR(x, 32, size.x / 2 + 1);
                EXPECT_NEAR(y, 32, size.y / 2 + 1);
            }
        }
    // Without this the test would pass on an empty picture, as the position checks run only for
    // red pixels.
    EXPECT_GT(red, 30);
}

TEST_F(SoftwareDevice, SavesAReadablePng) {
    device.DrawPicture(Get(names::kBall), {32, 32}, {40, 40}, 0, kRed);
    auto file = std::filesystem::temp_directory_path() / "volley_render_device_test.png";
    ASSERT_TRUE(device.SavePng(file));
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded image may have another pixel layout, while PixelOf reads RGBA bytes.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(rgba->w, 64);
    EXPECT_EQ(rgba->h, 64);
    EXPECT_THAT(PixelOf(rgba.get(), 32, 32), IsRgb(255, 0, 0));
    EXPECT_EQ(PixelOf(rgba.get(), 2, 2).a, 255) << "screenshots are opaque";
    std::filesystem::remove(file);
}

// Textures cached on a picture belong to the renderer that made them; another
// renderer, made after the first is gone, gets its own.
TEST(RenderDevice, PictureDrawsAgainAfterItsFirstRendererIsGone) {
    // A library of its own, so no other test has drawn this icon and the first device below is the
    // first to do so.
    PictureLibrary library;
    PaintPictures(library, IconRecipes());
    const Picture& icon = library.Get(names::kIconClose);
    {
        SurfacePtr first = MakeRgbaSurface(32, 32);
        // Destroyed at the end of this block, before the surface it draws on. Its renderer takes
        // its textures with it, so the icon can't use them again.
        RenderDevice device = RenderDevice::ForSurface(first.get());
        device.DrawPicture(icon, {16, 16}, {32, 32}, 0, kRed);
    }
    SurfacePtr second = MakeRgbaSurface(32, 32);
    RenderDevice device = RenderDevice::ForSurface(second.get());
    device.Clear(kNavy);
    device.DrawPicture(icon, {16, 16}, {32, 32}, 0, kRed);
    EXPECT_THAT(PixelOf(second.get(), 16, 16), IsRgb(255, 0, 0));
}

TEST(RenderDevice, HeadlessDrawsNothingAndReportsItsSize) {
    RenderDevice device = RenderDevice::Headless(540, 960);
    EXPECT_TRUE(device.IsHeadless());
    EXPECT_EQ(device.OutputSize(), (Vec2{540, 960}));
    const PictureLibrary& pictures = StandardPictures();
    TextSlot slot;
    // Compared as before and after, so the check doesn't depend on the count starting at zero.
    int rendersBefore = device.Text().RenderCount();
    device.Clear(kNavy);
    device.DrawPicture(pictures.Get(names::kBall), {10, 10}, {20, 20}, 0, kRed);
    device.DrawSlicedPicture(pictures.Get(names::kPanel), {0, 0, 100, 100}, 20, kRed);
    device.DrawLine({0, 0}, {10, 10}, 2, kRed);
    device.DrawText(slot, "123", 30, {50, 50}, kRed);
    device.Present();
    EXPECT_EQ(device.Text().RenderCount(), rendersBefore) << "headless renders no text";
    EXPECT_GT(device.Text().Measure("123", 30).x, 0) << "but can still measure it";
    // The refused save below is expected to log a line. With the echo off, LastLine can still give
    // it back for the last check.
    Log::SetEcho(false);
    EXPECT_FALSE(device.SavePng(std::filesystem::temp_directory_path() / "volley_headless.png"));
    Log::SetEcho(true);
    EXPECT_NE(Log::LastLine().find("headless"), std::string_view::npos);
}

}  // namespace
}  // namespace volley::platform
