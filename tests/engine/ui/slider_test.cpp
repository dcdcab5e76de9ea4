/*
 * Drags a slider with simulated presses and checks its value, its notifications and the parts that
 * move with it. The fixture records the values passed to the change handler, so tests can compare
 * what was announced with what the slider holds. Pointer positions come from `Along`, which turns
 * a fraction of the length into screen pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.h"

namespace volley::platform {
namespace {

class SliderDrag : public testing::UiTest {
protected:
    SliderDrag() : UiTest({540, 960}) {
        root = ui.Slider(canvas, UiPlace::Centre({800, 100}), Color::Gray(), Color::Orange(), Color::White(),
                         [this](float value) { changes.push_back(value); });
        // Measured once in screen pixels, 70 to 470 across, so `Along` holds only while the slider
        // itself stays in place.
        box = InterfaceScreenBoxOf(*root);
    }
    UiSlider& Slider() { return *root->GetComponent<UiSlider>(); }
    // A point at fraction t of the slider's length, on its centre line.
    Vec2 Along(float t) const { return {box.min.x + box.Width() * t, box.Centre().y}; }

    ObjectRef root;
    UiBox box;
    std::vector<float> changes;
};

TEST_F(SliderDrag, FollowsTheFingerFromPressToRelease) {
    Press(Along(0.25f));
    EXPECT_NEAR(Slider().Value(), 0.25f, 1e-4f);
    MoveTo(Along(0.6f));
    EXPECT_NEAR(Slider().Value(), 0.6f, 1e-4f);
    MoveTo(Along(0.6f) + Vec2{0, 200});
    EXPECT_NEAR(Slider().Value(), 0.6f, 1e-4f) << "leaving the track sideways keeps the drag";
    Release(Along(0.8f));
    EXPECT_NEAR(Slider().Value(), 0.8f, 1e-4f);
    // The changes are 0.25, 0.6 and 0.8, the last made by the release itself. The sideways move,
    // 200 px off a track 50 px high, left the value at 0.6 and so was not announced.
    ASSERT_EQ(changes.size(), 3u) << "told once per change, not for a repeat";
    EXPECT_NEAR(changes.back(), 0.8f, 1e-4f);
    MoveTo(Along(0.1f));
    EXPECT_NEAR(Slider().Value(), 0.8f, 1e-4f) << "released: moving no longer drags";
}

TEST_F(SliderDrag, ClampsPastTheEnds) {
    Press(Along(0.5f));
    // 100 px beyond the end would work out as -0.25 of the length, so the value has to be limited,
    // and exactly.
    MoveTo({box.min.x - 100, box.Centre().y});
    EXPECT_EQ(Slider().Value(), 0.f);
    MoveTo({box.max.x + 100, box.Centre().y});
    EXPECT_EQ(Slider().Value(), 1.f);
    Release({box.max.x + 100, box.Centre().y});
}

TEST_F(SliderDrag, MapsOntoItsRangeAndRoundsWholeNumbers) {
    Slider().minValue = 10;
    Slider().maxValue = 20;
    Slider().wholeNumbers = true;
    // 0.33 of the range 10 to 20 is 13.3, rounded to 13. The normalised value follows the rounded
    // one: (13 - 10) / 10 = 0.3.
    Press(Along(0.33f));
    EXPECT_EQ(Slider().Value(), 13.f);
    EXPECT_NEAR(Slider().NormalizedValue(), 0.3f, 1e-5f);
    Release(Along(0.33f));
    // Limited to the maximum of 20 like a drag, but not announced, so `changes` still holds only
    // the 13 from the press.
    Slider().SetValueWithoutNotify(50);
    EXPECT_EQ(Slider().Value(), 20.f);
    EXPECT_EQ(changes, (std::vector<float>{13.f}));
}

TEST_F(SliderDrag, MovesItsFillAndHandleWithTheValue) {
    Slider().SetNormalizedValue(0.75f);
    UiBox fill = InterfaceScreenBoxOf(*Slider().fillRect);
    UiBox handle = InterfaceScreenBoxOf(*Slider().handleRect);
    // The fill begins at the slider's left edge, 70 px, and ends at 70 + 0.75 x 400 = 370 px,
    // where the handle is centred.
    EXPECT_NEAR(fill.min.x, box.min.x, 0.01f);
    EXPECT_NEAR(fill.max.x, Along(0.75f).x, 0.01f);
    EXPECT_NEAR(handle.Centre().x, Along(0.75f).x, 0.01f);
}

TEST_F(SliderDrag, IgnoresPressesWhenNotInteractable) {
    Slider().interactable = false;
    Tap(Along(0.9f));
    EXPECT_EQ(Slider().Value(), 0.f);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace volley::platform
