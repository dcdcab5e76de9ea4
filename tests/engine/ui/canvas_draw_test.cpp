/*
 * Draws the interface into an in-memory surface and checks the resulting pixels. A test builds
 * elements, calls `Draw()`, which clears to navy and paints the canvas, and then samples single
 * points or searches areas for anything that is not navy. The screen is 270 x 480, so four canvas
 * units make one pixel; canvas y grows upwards and device y downwards. Text tests also watch the
 * device's counters to see when text is rendered anew.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/render/picture_painter.h"
#include "platform/render/render_device.h"
#include "ui_fixture.h"

namespace volley::platform {
namespace {

using namespace ui_anchor;

constexpr Color kNavy{0, 0, 0.2f, 1};
constexpr Color kRed{1, 0, 0, 1};

struct Rgb {
    int r, g, b;
    // Allows 3 steps of 255 per channel for rounding in tints and blending.
    bool Near(int red, int green, int blue) const {
        return std::abs(r - red) <= 3 && std::abs(g - green) <= 3 && std::abs(b - blue) <= 3;
    }
};

// The pictures are painted on first use and then shared by the later tests in the same run, so
// they must stay unchanged.
const PictureLibrary& Shapes() {
    static const PictureLibrary library = [] {
        PictureLibrary painted;
        PaintPictures(painted, ShapeRecipes());
        return painted;
    }();
    return library;
}

// A quarter-scale phone screen drawn in software.
class CanvasDraw : public testing::UiTest {
protected:
    CanvasDraw() : UiTest({270, 480}) {}

    void Draw() {
        device.Clear(kNavy);
        Canvas().Draw(device, &Shapes());
    }
    // Device pixels, from the top left.
    Rgb At(int x, int y) const {
        // Rows are `pitch` bytes apart, which may be more than width times 4. There is no bounds
        // check, so the caller must keep x and y on the surface.
        const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    Rgb AtCanvas(Vec2 canvasPoint) const {
        // Converts units to pixels and drops the fraction: canvas (520, 960) becomes pixel (130,
        // 240).
        Vec2 px = Canvas().ToDevice(canvasPoint);
        return At(int(px.x), int(px.y));
    }
    // This is `kNavy`, as 0.2 x 255 = 51. Anything drawn in nearly that colour would pass for
    // background, so tests use other colours.
    bool IsBackground(Rgb c) const { return c.Near(0, 0, 51); }
    // Leftmost and rightmost columns with ink in rows y0..y1; {-1, -1} when none.
    std::pair<int, int> InkColumns(int y0, int y1) const {
        int left = -1, right = -1;
        for (int y = std::max(y0, 0); y < std::min(y1, target->h); ++y)
            for (int x = 0; x < target->w; ++x)
                if (!IsBackground(At(x, y))) {
                    if (left < 0 || x < left) left = x;
                    right = std::max(right, x);
                }
        return {left, right};
    }
    // Whether anything but background was drawn inside the device rectangle.
    bool AnyInk(RectPx area) const {
        for (int y = int(area.y); y < int(area.y + area.height); ++y)
            for (int x = int(area.x); x < int(area.x + area.width); ++x)
                if (x >= 0 && y >= 0 && x < target->w && y < target->h && !IsBackground(At(x, y))) return true;
        return false;
    }

    // Must stay declared before `device`, which works on this surface through a plain pointer:
    // members are built in order and destroyed in reverse.
    SurfacePtr target = MakeRgbaSurface(270, 480);
    RenderDevice device = RenderDevice::ForSurface(target.get());
};

TEST_F(CanvasDraw, AFilledBarPaintsOnlyItsShare) {
    ObjectRef bar = ui.Image(canvas, UiPlace::Row(0.5f, 0, 200), kRed);
    auto image = bar->GetComponent<UiImage>();
    image->fillMethod = UiFillMethod::Horizontal;
    // Half of the 1080 wide row ends at 540 units, pixel 135. The samples at 520 and 560 fall on
    // pixels 130 and 140, close to either side of that edge.
    image->fillAmount = 0.5f;
    Draw();
    EXPECT_TRUE(AtCanvas({100, 960}).Near(255, 0, 0));
    EXPECT_TRUE(AtCanvas({520, 960}).Near(255, 0, 0));
    EXPECT_TRUE(IsBackground(AtCanvas({560, 960})));
    EXPECT_TRUE(IsBackground(AtCanvas({1000, 960})));
}

TEST_F(CanvasDraw, LaterElementsCoverEarlierOnesAndSwitchedOffOnesVanish) {
    ui.Image(canvas, UiPlace::Centre({600, 600}), kRed);
    ObjectRef cover = ui.Image(canvas, UiPlace::Centre({200, 200}), {0, 1, 0, 1});
    Draw();
    EXPECT_TRUE(AtCanvas({540, 960}).Near(0, 255, 0));
    // The red square spans 240 to 840 and the green one 440 to 640, so 400 shows red beside the
    // cover.
    EXPECT_TRUE(AtCanvas({400, 960}).Near(255, 0, 0));
    cover->SetActive(false);
    Draw();
    EXPECT_TRUE(AtCanvas({540, 960}).Near(255, 0, 0));
}

TEST_F(CanvasDraw, AHeldButtonDarkensItsImage) {
    ObjectRef button = ui.Button(canvas, UiPlace::Centre({400, 400}), Color::White(), [] {}, {});
    Draw();
    EXPECT_TRUE(AtCanvas({540, 960}).Near(255, 255, 255));
    Press(CentreOf(button));
    Draw();
    // White darkened to about three quarters: 0.75 x 255 = 191.
    EXPECT_TRUE(AtCanvas({540, 960}).Near(191, 191, 191));
    // At rest the button begins at 340 units, pixel 85, and this point is pixel 86. It turns to
    // background only because the held button is drawn smaller about its centre.
    EXPECT_TRUE(IsBackground(AtCanvas({345, 960}))) << "and shrinks a little";
    Release(CentreOf(button));
    Draw();
    EXPECT_TRUE(AtCanvas({540, 960}).Near(255, 255, 255));
}

TEST_F(CanvasDraw, NamedPicturesComeFromTheLibrary) {
    ObjectRef panel = ui.Image(canvas, UiPlace::Centre({800, 600}), Color::Orange(), picture_names::kPanel);
    Draw();
    EXPECT_TRUE(AtCanvas({540, 960}).Near(255, 186, 66));
    // The panel spans (140, 660) to (940, 1260), so this point lies 2 units inside its top-left
    // corner. A plain rectangle would cover it, as the unknown name below shows.
    EXPECT_TRUE(IsBackground(AtCanvas({142, 1258}))) << "the corner is rounded off";
    panel->GetComponent<UiImage>()->SetPicture(std::string_view("no_such_picture"));
    Draw();
    EXPECT_TRUE(AtCanvas({142, 1258}).Near(255, 186, 66)) << "an unknown name draws plain colour";
}

TEST_F(CanvasDraw, TextStaysInsideItsBoxAndRendersOnlyOnChange) {
    ObjectRef money = ui.Text(canvas, "1.234.567.890", UiPlace::Centre({300, 120}), 100, Color::White());
    auto label = money->GetComponent<UiText>();
    // 300 x 120 units are 75 x 30 px here. The checks beside the box leave one pixel free for
    // edges that fall between pixels.
    const RectPx box = Canvas().ToDevice(money->GetComponent<UiRect>()->CanvasBox());
    Draw();
    EXPECT_TRUE(AnyInk(box));
    EXPECT_FALSE(AnyInk({0, box.y, box.x - 1, box.height})) << "shrunk, not spilling left";
    EXPECT_FALSE(AnyInk({box.x + box.width + 1, box.y, 270 - box.x - box.width - 1, box.height}));
    EXPECT_LT(label->LastFit().pixelSize, 25) << "100 units is 25 px here, too wide for the box";

    // Counted after the first draw, which had to render the text. Colour is applied when drawing,
    // so recolouring costs no rendering, while one changed digit costs exactly one.
    const int rendered = device.Text().RenderCount();
    Draw();
    label->color = Color::Orange();
    Draw();
    EXPECT_EQ(device.Text().RenderCount(), rendered) << "same text, same size: no new rendering";
    label->text = "1.234.567.891";
    Draw();
    EXPECT_EQ(device.Text().RenderCount(), rendered + 1);
}

TEST_F(CanvasDraw, TextAlignsToTheSidesOfItsBox) {
    ObjectRef left = ui.Text(canvas, "LV", UiPlace::Row(0.75f, 0, 160), 120, Color::White(), UiHAlign::Left);
    ObjectRef right = ui.Text(canvas, "LV", UiPlace::Row(0.25f, 0, 160), 120, Color::White(), UiHAlign::Right);
    Draw();
    RectPx top = Canvas().ToDevice(left->GetComponent<UiRect>()->CanvasBox());
    RectPx bottom = Canvas().ToDevice(right->GetComponent<UiRect>()->CanvasBox());
    // Looks at the outer 60 px on either side of the 270 px screen. The short text must show up at
    // its own side and leave the other empty.
    EXPECT_TRUE(AnyInk({0, top.y, 60, top.height}));
    EXPECT_FALSE(AnyInk({210, top.y, 60, top.height}));
    EXPECT_TRUE(AnyInk({210, bottom.y, 60, bottom.height}));
    EXPECT_FALSE(AnyInk({0, bottom.y, 60, bottom.height}));
}

// A pop or a pulse scales the element: its text is drawn scaled, not laid
// out and rendered again at a new size every frame of the swing.
TEST_F(CanvasDraw, AScaledLabelIsDrawnScaledWithoutRenderingItAgain) {
    ObjectRef note = ui.Text(canvas, "-43", UiPlace::Centre({600, 200}), 160, Color::White());
    const RectPx box = Canvas().ToDevice(note->GetComponent<UiRect>()->CanvasBox());
    // At the largest scale, 1.3, the 50 px high box grows by 7.5 px above and below, so 20 px of
    // margin holds the scaled text.
    const int top = int(box.y) - 20, bottom = int(box.y + box.height) + 20;
    Draw();
    const auto [left, right] = InkColumns(top, bottom);
    // With no ink both columns would be -1, and the width comparison below would mean nothing.
    ASSERT_GE(left, 0);
    const int rendered = device.Text().RenderCount();
    const std::size_t sizes = device.Text().OpenSizes();

    // Swings past the resting size and back. The last step must be 1, since the final check
    // compares the ink with the first drawing.
    for (float scale : {1.3f, 1.22f, 1.15f, 1.07f, 1.f, 0.93f, 1.f}) {
        note->SetLocalScale({scale, scale, 1});
        Draw();
        // An exact comparison works because the value comes from the same literal in the list.
        if (scale == 1.3f) {
            const auto [wideLeft, wideRight] = InkColumns(top, bottom);
            EXPECT_NEAR(float(wideRight - wideLeft), 1.3f * float(right - left), 2.f) << "shown larger";
        }
    }
    EXPECT_EQ(device.Text().RenderCount(), rendered);
    EXPECT_EQ(device.Text().OpenSizes(), sizes) << "no font opened at the sizes it swung through";
    EXPECT_EQ(InkColumns(top, bottom), std::make_pair(left, right)) << "back at rest, drawn as before";
}

}  // namespace
}  // namespace volley::platform
