/*
 * Drives buttons through simulated presses, moves and releases, and checks when their handlers run
 * and how they look meanwhile. The fixture lays out two buttons whose handlers bump counters, so a
 * test steers the pointer and then reads the counters or the button's state. A click needs the
 * press and the release to land on the same button, with the button on and interactable at the
 * end. Pointer positions are in screen pixels, while sizes and places given to the builder are in
 * canvas units, here two to a pixel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "ui_fixture.h"

namespace volley::platform {
namespace {

using namespace ui_anchor;

// On the 540 x 960 screen the canvas is 1080 x 1920 units, so `buy` is drawn 200 x 100 px about
// the centre (270, 480), and `other` has its centre 200 px lower. The handlers capture `this` and
// count into the fixture.
class ButtonPress : public testing::UiTest {
protected:
    ButtonPress() : UiTest({540, 960}) {
        buy = ui.Button(canvas, UiPlace::Centre({400, 200}), Color::Orange(), [this] { ++clicks; });
        other = ui.Button(canvas, UiPlace::Centre({400, 200}, {0, -400}), Color::Gray(), [this] { ++otherClicks; });
    }
    UiButton& Buy() { return *buy->GetComponent<UiButton>(); }

    ObjectRef buy, other;
    int clicks = 0, otherClicks = 0, closes = 0;
};

TEST_F(ButtonPress, ClicksOnReleaseOverTheSameButton) {
    Press(CentreOf(buy));
    EXPECT_EQ(clicks, 0) << "going down does not click";
    EXPECT_TRUE(Buy().IsPressed());
    // Still inside: the button reaches 100 px sideways and 50 px up and down from its centre.
    MoveTo(CentreOf(buy) + Vec2{20, 10});
    Release(CentreOf(buy) + Vec2{20, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Buy().IsPressed());
    Frames(3);
    EXPECT_EQ(clicks, 1) << "one release, one click";
}

TEST_F(ButtonPress, ATapWithinOneFrameClicks) {
    QuickTap(CentreOf(buy));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, ReleasingElsewhereDoesNotClick) {
    struct Case {
        const char* name;
        Vec2 offsetPx;
    };
    // Screen y grows upwards. An offset of -200 px is the 400 units down to the centre of `other`,
    // while +300 px lands above `buy`, where nothing is.
    for (Case c : {Case{"on empty space", {0, 300}}, Case{"on another button", {0, -200}}}) {
        Press(CentreOf(buy));
        MoveTo(CentreOf(buy) + c.offsetPx);
        EXPECT_FALSE(Buy().IsPressed()) << c.name << ": the pressed look goes when the finger slides off";
        Release(CentreOf(buy) + c.offsetPx);
        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_EQ(otherClicks, 0) << c.name << ": the press did not start there";
    }
}

TEST_F(ButtonPress, SlidingOffAndBackStillClicks) {
    Press(CentreOf(buy));
    MoveTo(CentreOf(buy) + Vec2{0, 300});
    MoveTo(CentreOf(buy));
    EXPECT_TRUE(Buy().IsPressed());
    Release(CentreOf(buy));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, HoldingNearTheEdgeDoesNotSlideOffTheShrunkButton) {
    const UiBox box = InterfaceScreenBoxOf(*buy);
    // One pixel inside the right edge at rest. If presses were tested against the shrunk drawing,
    // holding here would slide off and lose the click.
    const Vec2 nearEdge{box.max.x - 1, box.Centre().y};
    Press(nearEdge);
    MoveTo(nearEdge);
    EXPECT_TRUE(Buy().IsPressed()) << "the shrink is only drawn; presses use the full rectangle";
    Release(nearEdge);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, NotInteractableDoesNothingAndLooksDimmed) {
    Buy().interactable = false;
    Tap(CentreOf(buy));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Buy().LookTint(), Buy().disabledTint);

    // The flag has to hold at the release too: a press that began while the button was
    // interactable gives no click once it is cleared.
    Buy().interactable = true;
    Press(CentreOf(buy));
    Buy().interactable = false;  // switched while held
    Release(CentreOf(buy));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonPress, ButtonsOnASwitchedOffPanelAreNotHit) {
    // Made after the buttons, so it is drawn over them and takes their presses until its root is
    // switched off.
    UiCard panel = ui.Card(canvas, {.size = {900, 900}, .onClose = [this] { ++closes; }});
    Tap(CentreOf(buy));
    EXPECT_EQ(clicks, 0) << "the open panel's backdrop covers the button";
    Tap(CentreOf(panel.closeButton));
    EXPECT_EQ(closes, 1);

    panel.root->SetActive(false);
    // A switched-off element still has a place to aim at, so this tap shows that the close button
    // no longer answers there.
    Tap(CentreOf(panel.closeButton));
    EXPECT_EQ(closes, 1);
    Tap(CentreOf(buy));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, SwitchingTheButtonOffWhileHeldDropsThePress) {
    Press(CentreOf(buy));
    buy->SetActive(false);
    // The move comes while the button is off. Being on again by the release must not bring the old
    // press back.
    MoveTo(CentreOf(buy));
    buy->SetActive(true);
    Release(CentreOf(buy));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Buy().IsPressed());
}

TEST_F(ButtonPress, PressesOnChildrenReachTheButton) {
    // The icon is itself a target for presses, so the tap hits the child and has to be passed up
    // to the button. The label above it lets presses through.
    ObjectRef icon = ui.Image(buy, UiPlace::Fill(20), Color::White(), "icon_star");
    ui.Text(buy, "BUY", UiPlace::Fill(), 60, Color::White());
    Tap(CentreOf(icon));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, RunsOnClickThenListenersInOrder) {
    std::vector<std::string> calls;
    // Replaces the handler given at creation, so `clicks` stays untouched here. Listeners are
    // added beside `onClick` and run after it, in the order they were added.
    Buy().onClick = [&] { calls.push_back("bound"); };
    Buy().AddListener([&] { calls.push_back("group"); });
    Buy().AddListener([&] { calls.push_back("sound"); });
    Tap(CentreOf(buy));
    EXPECT_EQ(calls, (std::vector<std::string>{"bound", "group", "sound"}));
}

TEST_F(ButtonPress, AnOperationMayCloseItsOwnPanel) {
    UiCard panel = ui.Card(canvas, {.size = {900, 900}});
    ObjectRef ok = ui.Button(panel.card, UiPlace::Centre({300, 120}), Color::White(),
                             [root = panel.root] { root->SetActive(false); });
    Tap(CentreOf(ok));
    EXPECT_FALSE(panel.root->ActiveSelf());
    Tap(CentreOf(buy));
    EXPECT_EQ(clicks, 1);
}

// The recolouring and the pressed look are separate values: the press changes the tint and scale,
// and `NormalColor()` stays gray throughout.
TEST_F(ButtonPress, KeepsItsRecolouringWhilePressed) {
    Buy().SetNormalColor(Color::Gray());
    Press(CentreOf(buy));
    EXPECT_EQ(Buy().NormalColor(), Color::Gray());
    EXPECT_EQ(Buy().LookTint(), Buy().pressedTint);
    EXPECT_FLOAT_EQ(Buy().LookScale(), Buy().pressedScale);
    Release(CentreOf(buy));
    EXPECT_EQ(Buy().LookTint(), Color::White());
}

TEST_F(ButtonPress, AClonedButtonRunsTheHandlerItWasMadeWith) {
    // A handler's captured handles are kept by a clone, so it reaches what
    // lies outside the row; the copy presses on its own place.
    ObjectRef caption = ui.Text(canvas, "OFF", UiPlace::Centre({300, 100}), 40, Color::White());
    ObjectRef row = ui.Rect(world().TemplateRoot(), UiPlace::Centre({600, 200}), "row");
    ui.Button(row, UiPlace::At(kRight, {}, {150, 150}), Color::White(),
              [caption] { caption->GetComponent<UiText>()->text = "ON"; });
    ObjectRef copy = world().Clone(row, canvas);
    // Moves the copy 500 units above the canvas centre, clear of `buy` and the caption.
    copy->GetComponent<UiRect>()->SetAnchoredPosition({0, 500});
    Tap(CentreOf(copy->Child(0)));
    EXPECT_EQ(caption->GetComponent<UiText>()->text, "ON");
}

}  // namespace
}  // namespace volley::platform
