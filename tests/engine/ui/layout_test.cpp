/*
 * Checks where rectangles land, from the bare placement arithmetic up to whole canvases on screens
 * of different shape. `LayoutChild` is tried first on hand-made parents, then the `UiPlace`
 * helpers that prepare its input, and last the `UiRect` components on real objects. Boxes are
 * given as lower-left and upper-right corners with y growing upwards. The canvas is 1080 units
 * wide whatever the screen, so only its height and scale vary.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/ui_layout.h"
#include "support/case_names.h"
#include "ui_fixture.h"

namespace volley::platform {
namespace {

using namespace ui_anchor;

void ExpectBox(const UiBox& actual, const UiBox& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f) << what;
}

// Placement arithmetic inside a 1000 x 2000 parent whose corner is at (100, 50).
struct PlacementCase {
    const char* name;
    UiPlacement placement;
    UiBox expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class PlacementInParent : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementInParent, LandsWhereAnchorsPivotAndPositionSay) {
    // The parent starts away from the origin, so a placement that forgot to add the parent's
    // corner would fail.
    UiLayout parent;
    parent.box = {{100, 50}, {1100, 2050}};
    const PlacementCase& c = GetParam();
    ExpectBox(LayoutChild(parent, c.placement).CanvasBox(), c.expected, c.name);
}

// The fields are lower anchor, upper anchor, pivot, position, size and an optional scale. Size is
// added to the span between the anchors: the stretched case has 1000 x 2000 plus (-20, -20), so
// 980 x 1980. Position moves the pivot from the anchor: top-left starts at (100, 2050), moves by
// (40, -40) to (140, 2010), and the box hangs from there. In the last case the corner stays put
// while 200 x 100 becomes 100 x 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementInParent,
    ::testing::Values(
        PlacementCase{"centred fixed size", {kCentre, kCentre, kCentre, {}, {200, 100}}, {{500, 1000}, {700, 1100}}},
        PlacementCase{"top-left corner, pivot on the corner",
                      {kTopLeft, kTopLeft, kTopLeft, {40, -40}, {200, 100}}, {{140, 1910}, {340, 2010}}},
        PlacementCase{"bottom-right anchor with a centred pivot",
                      {kBottomRight, kBottomRight, kCentre, {-100, 50}, {200, 100}}, {{900, 50}, {1100, 150}}},
        PlacementCase{"stretched over the parent, inset 10",
                      {kBottomLeft, kTopRight, kCentre, {}, {-20, -20}}, {{110, 60}, {1090, 2040}}},
        PlacementCase{"band across the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 120}},
                      {{100, 1900}, {1100, 2020}}},
        PlacementCase{"left half, full height", {{0, 0}, {0.5f, 1}, kCentre, {}, {}}, {{100, 50}, {600, 2050}}},
        PlacementCase{"scaled about a corner pivot", {kBottomLeft, kBottomLeft, kBottomLeft, {}, {200, 100}, {0.5f, 2}},
                      {{100, 50}, {200, 250}}}),
    case_names::ByName());

TEST(UiLayoutMath, ScaleCarriesChildrenAboutThePivot) {
    UiLayout root = RootLayout({1080, 1920});
    // 400 units at half scale are 200 about the centre (540, 960). The child's 100 units also come
    // out as 50, since it inherits the scale.
    UiLayout parent = LayoutChild(root, {kCentre, kCentre, kCentre, {}, {400, 400}, {0.5f, 0.5f}});
    UiLayout child = LayoutChild(parent, {kTopLeft, kTopLeft, kTopLeft, {}, {100, 100}});
    ExpectBox(parent.CanvasBox(), {{440, 860}, {640, 1060}}, "parent shrunk about its centre");
    ExpectBox(child.CanvasBox(), {{440, 1010}, {490, 1060}}, "child shrinks with it, still in the corner");
}

TEST(UiLayoutMath, SizeDeltaForGivesTheAskedSizeUnderAnyAnchors) {
    EXPECT_EQ(SizeDeltaFor({300, 80}, kCentre, kCentre, {1000, 2000}), (Vec2{300, 80}));
    // The anchors span the parent's full width, so the delta is 300 - 1000 = -700. They meet in
    // height, so 80 stays as it is.
    EXPECT_EQ(SizeDeltaFor({300, 80}, {0, 0.5f}, {1, 0.5f}, {1000, 2000}), (Vec2{-700, 80}));
}

TEST(UiPlaceHelpers, GiveTheBoxesTheirNamesPromise) {
    UiLayout root = RootLayout({1000, 1000});
    // Feeds a helper's fields straight into the layout arithmetic, so the helpers are tested
    // without objects or a canvas.
    auto place = [&](const UiPlace& p) {
        return LayoutChild(root, {p.anchorMin, p.anchorMax, p.pivot, p.position, p.size}).CanvasBox();
    };
    ExpectBox(place(UiPlace::Fill(20)), {{20, 20}, {980, 980}}, "fill");
    // The last two pairs are insets from the lower-left and upper-right corners. The anchors give
    // 1000 x 500, so the right edge is 1000 - 30 = 970 and the top 500 - 40 = 460.
    ExpectBox(place(UiPlace::Span({0, 0}, {1, 0.5f}, {10, 0}, {30, 40})), {{10, 0}, {970, 460}}, "span");
    // Anchored at the top, the row hangs down: its upper edge is 1000 - 50 = 950, it is 100 high,
    // and 25 is left free at both sides.
    ExpectBox(place(UiPlace::Row(1, -50, 100, 25)), {{25, 850}, {975, 950}}, "row");
    ExpectBox(place(UiPlace::At(kTopRight, {-10, -10}, {100, 50})), {{890, 940}, {990, 990}}, "at");
    ExpectBox(place(UiPlace::Centre({100, 50}, {0, 100})), {{450, 575}, {550, 625}}, "centre");
}

// The same scene on three screen shapes: width always 1080 units, height follows.
struct ScreenCase {
    ScreenSize screen;
    float scale;
    float canvasHeight;
};

// Also serves as the suffix of the test names, where GoogleTest accepts only letters, digits and
// underscores; hence the plain "540x960".
std::string ScreenName(const ScreenCase& c) {
    return std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
}

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << ScreenName(c); }

class CanvasOnScreen : public testing::UiTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    CanvasOnScreen() : UiTest(GetParam().screen) {}
};

TEST_P(CanvasOnScreen, ScalesToTheWidthAndGivesTheHeightToTheEdges) {
    const ScreenCase& c = GetParam();
    const float h = c.canvasHeight;
    EXPECT_FLOAT_EQ(Canvas().Scale(), c.scale);
    EXPECT_NEAR(Canvas().Size().y, h, 0.01f);

    // Elements tied to the top, the bottom and the centre show which edges follow the screen's
    // height: the corner button's expected box has no `h` in it, the others do.
    ObjectRef topBar = ui.Rect(canvas, UiPlace::Row(1, 0, 200), "top bar");
    ObjectRef corner = ui.Rect(canvas, UiPlace::At(kBottomRight, {-40, 40}, {200, 100}), "corner button");
    ObjectRef card = ui.Rect(canvas, UiPlace::Centre({900, 1100}), "card");
    // Placed inside the card and not the canvas: its right edge is the card's 990 - 30 = 960, its
    // top h / 2 + 550 - 30.
    ObjectRef close = ui.Rect(card, UiPlace::At(kTopRight, {-30, -30}, {110, 110}), "close");

    ExpectBox(topBar->GetComponent<UiRect>()->CanvasBox(), {{0, h - 200}, {1080, h}}, "top bar");
    ExpectBox(corner->GetComponent<UiRect>()->CanvasBox(), {{840, 40}, {1040, 140}}, "corner");
    ExpectBox(card->GetComponent<UiRect>()->CanvasBox(), {{90, h / 2 - 550}, {990, h / 2 + 550}}, "card");
    ExpectBox(close->GetComponent<UiRect>()->CanvasBox(), {{850, h / 2 + 410}, {960, h / 2 + 520}}, "close");

    const float s = c.scale;
    ExpectBox(topBar->GetComponent<UiRect>()->ScreenBox(), {{0, (h - 200) * s}, {1080 * s, h * s}}, "top bar px");
    EXPECT_NEAR(topBar->GetComponent<UiRect>()->ScreenBox().max.y, float(c.screen.height), 0.01f)
        << "the top bar touches the top of every screen";
    ExpectBox(corner->GetComponent<UiRect>()->ScreenBox(), {{840 * s, 40 * s}, {1040 * s, 140 * s}}, "corner px");
    RectPx device = Canvas().ToDevice(corner->GetComponent<UiRect>()->CanvasBox());
    // The button's upper edge is 140 units above the bottom. On the 540 x 960 screen that is 70
    // px, so it starts 890 px from the top.
    EXPECT_NEAR(device.y, float(c.screen.height) - 140 * s, 0.01f) << "device pixels count from the top";
    EXPECT_NEAR(device.height, 100 * s, 0.01f);
}

// The scale is the pixel width over 1080 and the canvas height is the pixel height over that
// scale: 1200 x 1920 gives 1200 / 1080 and 1728 units.
INSTANTIATE_TEST_SUITE_P(Shapes, CanvasOnScreen,
                         ::testing::Values(ScreenCase{{540, 960}, 0.5f, 1920},
                                           ScreenCase{{1080, 2340}, 1.f, 2340},
                                           ScreenCase{{1200, 1920}, 1200.f / 1080.f, 1728}),
                         [](const auto& caseInfo) { return ScreenName(caseInfo.param); });

class RectOnCanvas : public testing::UiTest {};

TEST_F(RectOnCanvas, FollowsItsObjectsPositionAndScale) {
    ObjectRef panel = ui.Rect(canvas, UiPlace::Centre({400, 200}));
    ObjectRef child = ui.Rect(panel, UiPlace::At(kLeft, {}, {100, 100}));
    // Moves the object and not the rectangle. For a centred panel both positions mean the same
    // offset, so the box goes from 340..740 to 690..1090.
    panel->SetLocalPosition({350, 0, 0});
    EXPECT_EQ(panel->GetComponent<UiRect>()->AnchoredPosition(), (Vec2{350, 0}));
    ExpectBox(panel->GetComponent<UiRect>()->CanvasBox(), {{690, 860}, {1090, 1060}}, "moved");
    panel->SetLocalScale({2, 2, 1});
    // The panel doubles about its centre (890, 960), so its left edge goes to 490, and the child
    // on that edge becomes 200 x 200.
    ExpectBox(child->GetComponent<UiRect>()->CanvasBox(), {{490, 860}, {690, 1060}}, "child of a scaled parent");
}

TEST_F(RectOnCanvas, SetSizeWorksForFixedAndStretchedRects) {
    ObjectRef fixed = ui.Rect(canvas, UiPlace::Centre({100, 100}));
    fixed->GetComponent<UiRect>()->SetSize({250, 90});
    EXPECT_EQ(fixed->GetComponent<UiRect>()->Size(), (Vec2{250, 90}));

    ObjectRef band = ui.Rect(canvas, UiPlace::Row(0.5f, 0, 100, 40));
    // The band stretches with the canvas, so a width of 600 has to be stored as a difference, 600
    // - 1080 = -480, while `Size()` still reports the full 600.
    band->GetComponent<UiRect>()->SetSize({600, 150});
    EXPECT_EQ(band->GetComponent<UiRect>()->Size(), (Vec2{600, 150}));
}

TEST_F(RectOnCanvas, ObjectsWithoutARectTakeTheirParentsBox) {
    ObjectRef panel = ui.Rect(canvas, UiPlace::Centre({400, 200}));
    // This object has no rectangle of its own. `inner` is laid out against the panel's box,
    // 340..740 by 860..1060, less 10 on each side.
    ObjectRef group = world().CreateObject("plain group", panel);
    ObjectRef inner = ui.Rect(group, UiPlace::Fill(10));
    ExpectBox(inner->GetComponent<UiRect>()->CanvasBox(), {{350, 870}, {730, 1050}}, "through a plain object");
}

}  // namespace
}  // namespace volley::platform
