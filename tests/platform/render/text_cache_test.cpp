/*
 * Checks when drawn text is rendered anew, how it is measured and which font file it comes from.
 * The drawing tests pass a TextSlot to a RenderDevice and watch the render count of the device's
 * text cache: the slot carries the last result from one draw to the next. The font tests look
 * through lists of faces in order and check that a missing font raises an error that helps the
 * player install it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/render/render_device.h"
#include "platform/render/text_cache.h"

namespace volley::platform {
namespace {

struct TextStep {
    const char* text;
    int pixelSize;
    Color color;
    // How much the render count must rise in this one step, not a running total.
    int newRenders;
    const char* what;
};

// One label drawn frame after frame: it renders again only when its text or
// size changes; colour is applied when drawing.
TEST(TextSlot, RendersAgainOnlyWhenTextOrSizeChanges) {
    // The order matters, since every row draws with the slot as the row before left it. The last
    // row shows that an empty text drops the earlier result: the same \"119\" at size 40 must be
    // rendered again.
    const TextStep steps[] = {
        {"120", 32, Color::White(), 1, "first draw"},
        {"120", 32, Color::White(), 0, "same label next frame"},
        {"120", 32, Color::Orange(), 0, "colour change"},
        {"119", 32, Color::Orange(), 1, "text change"},
        {"119", 40, Color::Orange(), 1, "size change"},
        {"119", 40, Color::Gray(), 0, "colour change again"},
        {"", 40, Color::Gray(), 0, "empty text renders nothing"},
        {"", 40, Color::White(), 0, "still empty"},
        {"119", 40, Color::White(), 1, "text back"},
    };
    SurfacePtr target = MakeRgbaSurface(128, 64);
    RenderDevice device = RenderDevice::ForSurface(target.get());
    TextSlot slot;
    for (const TextStep& step : steps) {
        int before = device.Text().RenderCount();
        device.DrawText(slot, step.text, step.pixelSize, {64, 32}, step.color);
        EXPECT_EQ(device.Text().RenderCount() - before, step.newRenders) << step.what;
    }
}

// An SDL texture can be used only with the renderer that created it, so a slot filled by one
// device must not be drawn as it is by another, even with equal text and size.
TEST(TextSlot, RendersAgainForAnotherRenderer) {
    TextSlot slot;
    SurfacePtr first = MakeRgbaSurface(64, 64), second = MakeRgbaSurface(64, 64);
    RenderDevice a = RenderDevice::ForSurface(first.get());
    RenderDevice b = RenderDevice::ForSurface(second.get());
    a.DrawText(slot, "7", 20, {32, 32}, Color::White());
    // Counted on the second device, whose cache has its own total; the draw on the first must not
    // enter into it.
    int before = b.Text().RenderCount();
    b.DrawText(slot, "7", 20, {32, 32}, Color::White());
    EXPECT_EQ(b.Text().RenderCount() - before, 1);
}

TEST(TextCache, MeasuresTextByLengthAndSize) {
    TextCache cache;
    Vec2 short32 = cache.Measure("1", 32);
    Vec2 long32 = cache.Measure("1000", 32);
    Vec2 long64 = cache.Measure("1000", 64);
    // Four characters against one: the factor of 3 leaves room for a \"1\" that is not as wide as
    // a \"0\".
    EXPECT_GT(long32.x, short32.x * 3);
    EXPECT_EQ(long32.y, short32.y);
    // Doubling the size need not double the line height exactly, because font metrics are rounded,
    // so 1.8 times is enough.
    EXPECT_GT(long64.y, long32.y * 1.8f);
    EXPECT_EQ(cache.Measure("", 32).x, 0);
    EXPECT_EQ(cache.Measure("", 32).y, short32.y) << "an empty label still has a line height";
    EXPECT_EQ(cache.RenderCount(), 0) << "measuring renders nothing";
}

// The set-up script installs the game's face; DejaVu stands in only where it is missing.
TEST(GameFont, IsTheGameFaceWithDejaVuBehindIt) {
    const std::vector<FontFace>& faces = GameFontFaces();
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[1].file, "DejaVuSans-Bold.ttf");
    // Needs the game's own face on the machine that runs the tests; where only the second face is
    // present this fails and names the package to install.
    EXPECT_EQ(FindGameFont().filename(), faces[0].file) << "install " << faces[0].package;
    // The first face is sought only in a folder that does not exist, so the search must move on to
    // the real second entry.
    const std::vector<FontFace> gameFaceMissing{{"NoSuchFace.otf", "fonts-nosuch", {"/nonexistent"}}, faces[1]};
    EXPECT_EQ(FindFont(gameFaceMissing).filename(), "DejaVuSans-Bold.ttf");
    try {
        // Neither face can be found, so the error must name both packages and the paths that were
        // tried. FAIL is reached only if nothing is thrown.
        FindFont({{"NoSuchFace.otf", "fonts-nosuch", {"/nonexistent"}}, {"Other.ttf", "fonts-other", {"/gone"}}});
        FAIL() << "with no face installed the start stops";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("install fonts-nosuch or fonts-other"), std::string::npos) << message;
        EXPECT_NE(message.find("/gone/Other.ttf"), std::string::npos) << message;
    }
}

TEST(TextCache, FailsClearlyWithoutItsFont) {
    EXPECT_TRUE(std::filesystem::exists(FindGameFont()));
    try {
        TextCache cache("/nonexistent/DejaVuSans-Bold.ttf");
        FAIL() << "a missing font must stop start-up";
    } catch (const std::runtime_error& error) {
        // The message must carry the full path, so that the reader learns which file was sought.
        EXPECT_NE(std::string(error.what()).find("/nonexistent/DejaVuSans-Bold.ttf"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace volley::platform
