/*
 * Checks which element the interface reports under a screen point, and that the answer keeps up
 * with changes made within a frame. Tests build overlapping elements, ask through
 * `HitTestInterface` or the yes-or-no questions beside it, and compare the result with the element
 * expected on top. Later siblings win over earlier ones, children over their parents, and canvases
 * of higher order over lower ones. Elements that are switched off or not marked as targets are
 * passed over.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace volley::platform {
namespace {

using namespace ui_anchor;

// Asks the interface at a point every frame, after the canvas has routed the pointer.
class LateQuestion : public Behaviour<LateQuestion> {
public:
    Vec2 at;
    ObjectRef answer;
    void OnFrame() override { answer = HitTestInterface(Object().GetWorld(), at).element; }
};

class HitTest : public testing::UiTest {
protected:
    HitTest() : UiTest({540, 960}) {}  // half scale: pixels are not canvas units

    // Asks at the element's centre and returns whatever is on top there, which need not be the
    // element passed in.
    ObjectRef HitAt(ObjectRef element) { return HitAt(CentreOf(element)); }
    ObjectRef HitAt(Vec2 screenPx) { return HitTestInterface(world(), screenPx).element; }
};

TEST_F(HitTest, FindsTheTopMostElementInDrawingOrder) {
    ObjectRef back = ui.Image(canvas, UiPlace::Centre({600, 600}), Color::White());
    ObjectRef front = ui.Image(canvas, UiPlace::Centre({200, 200}), Color::White());
    ObjectRef inside = ui.Image(back, UiPlace::Centre({100, 100}), Color::White());

    EXPECT_EQ(HitAt(front), front) << "a later sibling covers the earlier one and its children";
    front->SetActive(false);
    EXPECT_EQ(HitAt(inside), inside) << "a child covers its parent";
    // `back` reaches 150 px from its centre and `inside` only 25 px, so 120 px to the right leaves
    // just the parent.
    EXPECT_EQ(HitAt(CentreOf(back) + Vec2{120, 0}), back);
    EXPECT_FALSE(HitAt({5, 5})) << "nothing there";
}

TEST_F(HitTest, IgnoresSwitchedOffPanelsAndDisabledGraphics) {
    ObjectRef under = ui.Button(canvas, UiPlace::Centre({300, 300}), Color::White(), [] {});
    UiCard panel = ui.Card(canvas, {.size = {800, 800}});
    EXPECT_EQ(HitAt(under), panel.card) << "an open panel covers what lies under it";
    // The card covers 70 to 470 px across, so this corner lies outside it and only the root's
    // backdrop is there to be hit.
    EXPECT_EQ(HitAt({5, 5}), panel.root) << "its backdrop blocks the whole screen";

    panel.root->SetActive(false);
    EXPECT_EQ(HitAt(under), under);
    under->GetComponent<UiImage>()->SetEnabled(false);
    EXPECT_EQ(HitAt(under), under) << "a button catches presses even without its image";
    // With the image already off, the button component was the last thing catching presses, so now
    // nothing is hit.
    under->GetComponent<UiButton>()->SetEnabled(false);
    EXPECT_FALSE(HitAt(under));
}

TEST_F(HitTest, LabelsLetPressesThroughUnlessMarked) {
    ObjectRef button = ui.Button(canvas, UiPlace::Centre({400, 200}), Color::White(), [] {});
    ObjectRef label = ui.Text(button, "BUY", UiPlace::Fill(), 60, Color::White());
    ObjectRef loose = ui.Text(canvas, "LEVEL  1", UiPlace::At(kTop, {0, -50}, {400, 100}), 60, Color::White());

    // The label lies over the whole button but is no target by default, so the question falls
    // through to what is beneath it.
    EXPECT_EQ(HitAt(label), button);
    EXPECT_FALSE(HitAt(loose));
    EXPECT_FALSE(IsOverInterface(CentreOf(loose)));
    loose->GetComponent<UiText>()->SetRaycastTarget(true);
    label->GetComponent<UiText>()->SetRaycastTarget(true);
    EXPECT_EQ(HitAt(label), label) << "marked within the frame, seen by its next question";
    EXPECT_EQ(HitAt(loose), loose);
}

TEST_F(HitTest, ImagesMarkedAsNoTargetLetPressesThrough) {
    // Both images have the same box. Only the target flag keeps `glow`, the later one, from being
    // the answer.
    ObjectRef back = ui.Image(canvas, UiPlace::Centre({600, 600}), Color::White());
    ObjectRef glow = ui.Image(canvas, UiPlace::Centre({600, 600}), Color::White());
    glow->GetComponent<UiImage>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt(glow), back);
}

TEST_F(HitTest, AnswersWhetherAPointIsOverTheInterface) {
    ObjectRef band = ui.Image(canvas, UiPlace::Row(0, 0, 300), {0, 0, 0, 0});
    ObjectRef pause = ui.Button(canvas, UiPlace::At(kTopLeft, {30, -30}, {120, 120}), Color::White(), [] {});
    const float scale = Canvas().Scale();
    // Screen y counts from the bottom here. The band is 300 units high, 150 px, so the two points
    // at 149.5 and 150.5 px lie just inside and just outside its upper edge.
    EXPECT_TRUE(IsOverInterface({270, 299 * scale})) << "an invisible band still counts";
    EXPECT_FALSE(IsOverInterface({270, 301 * scale}));
    EXPECT_TRUE(IsOverInterface(CentreOf(pause)));
    EXPECT_FALSE(IsOverInterface({270, 480})) << "the middle of the field is open";

    // Sets the shared pointer state directly, since `IsPointerOverInterface()` takes its point
    // from there and not from an argument.
    Pointer::Set({.held = true, .position = CentreOf(band)});
    EXPECT_TRUE(IsPointerOverInterface());
    canvas->SetActive(false);
    EXPECT_FALSE(IsPointerOverInterface()) << "a switched-off canvas is not there";
}

TEST_F(HitTest, ACanvasOfHigherOrderCoversTheOthers) {
    ObjectRef below = ui.Image(canvas, UiPlace::Centre({400, 400}), Color::White());
    ObjectRef overlay = ui.Canvas("Splash", 10);
    ObjectRef splash = ui.Image(overlay, UiPlace::Centre({200, 200}), Color::White());
    // Made last and filled completely, so it would cover the rest if creation order decided. Its
    // order of -5 puts it at the bottom.
    ObjectRef third = ui.Canvas("Low", -5);
    ui.Image(third, UiPlace::Fill(), Color::White());

    UiHit hit = HitTestInterface(world(), CentreOf(below));
    EXPECT_EQ(hit.element, splash);
    EXPECT_TRUE(hit.canvas == overlay->GetComponent<UiCanvas>());
    // `splash` reaches 50 px from the centre and `below` 100 px, so 90 px to the side falls past
    // the upper canvas onto the lower one.
    EXPECT_EQ(HitTestInterface(world(), CentreOf(below) + Vec2{90, 0}).element, below);
    ASSERT_EQ(ActiveCanvases(world()).size(), 3u);
    // The list runs from the lowest order to the highest, the same way the canvases cover each
    // other.
    EXPECT_EQ(ActiveCanvases(world()).front()->Object().Name(), "Low");
}

// The interface is laid out once for a frame's questions: what changes the
// tree's shape in between is seen by the next question.
TEST_F(HitTest, TheFramesLayoutFollowsPanelsOpenedClosedAndMadeWithinIt) {
    ObjectRef under = ui.Button(canvas, UiPlace::Centre({300, 300}), Color::White(), [] {});
    UiCard panel = ui.Card(canvas, {.size = {800, 800}});
    panel.root->SetActive(false);
    // Starts from a fresh frame. No further frame is run below, so the questions that follow share
    // this one and must notice the changes themselves.
    Frames(1);
    const Vec2 at = CentreOf(under);

    EXPECT_EQ(HitTestInterface(world(), at).element, under);
    panel.root->SetActive(true);
    EXPECT_EQ(HitTestInterface(world(), at).element, panel.card) << "opened after the frame's first question";
    panel.root->SetActive(false);
    EXPECT_EQ(HitTestInterface(world(), at).element, under) << "closed again";
    ObjectRef cover = ui.Image(canvas, UiPlace::Centre({100, 100}), Color::White());
    EXPECT_EQ(HitTestInterface(world(), at).element, cover) << "made within the frame";
    // A plain image has nothing else to catch presses, unlike a button, so without it the element
    // is passed over.
    cover->GetComponent<UiImage>()->SetEnabled(false);
    EXPECT_EQ(HitTestInterface(world(), at).element, under) << "its image switched off";
}

TEST_F(HitTest, ANewFrameFindsElementsWhereTheyHaveMoved) {
    ObjectRef button = ui.Button(canvas, UiPlace::Centre({200, 200}), Color::White(), [] {});
    const Vec2 before = CentreOf(button);
    EXPECT_EQ(HitTestInterface(world(), before).element, button);

    // Moves the button 300 units, 150 px, while it reaches only 50 px from its centre, so the old
    // point is left empty. A frame is run before asking, because a layout is kept for the
    // questions of one frame.
    button->GetComponent<UiRect>()->SetAnchoredPosition({300, 0});
    Frames(1);
    EXPECT_FALSE(HitTestInterface(world(), before));
    EXPECT_EQ(HitTestInterface(world(), CentreOf(button)).element, button);
}

// A quick tap's click moves a button: a question later in the same frame,
// after the press laid the interface out, finds it at its new place.
TEST_F(HitTest, WhatAClickMovesIsSeenByTheRestOfItsFrame) {
    ObjectRef target = ui.Button(canvas, UiPlace::Centre({200, 200}), Color::White(), [] {});
    ObjectRef mover = ui.Button(canvas, UiPlace::At(kBottomLeft, {150, 150}, {200, 200}), Color::White(),
                                [target] { target->GetComponent<UiRect>()->SetAnchoredPosition({300, 0}); });
    auto question = world().CreateObject("Question")->AddComponent<LateQuestion>();
    // The point where `target` will be after the click, worked out beforehand: 300 units are 150
    // px to the right, well past the button's present edge at 50 px.
    question->at = CentreOf(target) + Vec2{300 * Canvas().Scale(), 0};
    Frames(1);
    EXPECT_FALSE(question->answer) << "nothing there before the click";

    // Press, click, move and question fall into one frame. If the question still used the layout
    // made for the press, `answer` would be empty.
    QuickTap(CentreOf(mover));
    EXPECT_EQ(question->answer, target);
}

}  // namespace
}  // namespace volley::platform
