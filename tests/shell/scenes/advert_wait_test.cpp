/*
 * Compares the boost shop's advert buttons with and without a video ready. Each test opens the
 * game with a chosen service state, opens the shop by its button, then looks for the waiting mark
 * and presses a get button. The outcome is read from the toasts and the advert entry in Dump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_shown_buttons.h"
#include "services/house_fixture.h"

// Advert buttons look waiting while no service has a video ready, and a
// press then says so in a toast instead of doing nothing.
namespace volley::services::testing {
namespace {

constexpr const char* kNoVideo = "No video available right now, try again soon";

class AdvertWait : public HouseAdverts {
protected:
    // Records a failure and returns an empty reference when the button is not on screen.
    platform::ObjectRef ShownButton(const std::string& id) {
        for (const platform::ShownButton& shown : platform::ShownButtons(engine.GetWorld())) {
            if (shown.id == id && shown.button) return shown.button->ObjectHandle();
        }
        ADD_FAILURE() << id << " is not shown";
        return {};
    }
    // Looks for a direct child named Waiting and reports whether it is really visible, parents
    // included. If the button or the child is missing it returns false but also records a failure,
    // so an EXPECT_FALSE on it cannot pass by accident.
    bool Waits(const std::string& id) {
        platform::ObjectRef button = ShownButton(id);
        if (!button) return false;
        for (platform::ObjectRef child : button->Children()) {
            if (child->Name() == "Waiting") return child->ActiveInHierarchy();
        }
        ADD_FAILURE() << id << " has no waiting look";
        return false;
    }
    std::vector<std::string> Toasts() { return Dump()["toasts"].get<std::vector<std::string>>(); }
};

TEST_F(AdvertWait, WithNoServiceTheGetButtonsWaitAndAPressSaysWhyNothingPlays) {
    OpenWith(false, false);
    Tap("hud.boosts");
    Frames(2);
    for (const char* id : {"boosts.penta.get", "boosts.tap.get", "boosts.moneypack.get"}) {
        EXPECT_TRUE(Waits(id)) << id;
    }
    EXPECT_EQ(ShownButton("boosts.penta.get")->GetComponent<platform::UiButton>()->interactable, true)
        << "a waiting button still answers a press";
    Tap("boosts.penta.get");
    Frames(2);
    const std::vector<std::string> toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    // The newest toast is last, so earlier messages do not matter.
    EXPECT_EQ(toasts.back(), kNoVideo);
    EXPECT_TRUE(Dump()["advert"].is_null()) << "nothing plays";
}

TEST_F(AdvertWait, AReadyVideoLightsTheButtonsAndAPressPlaysItWithoutTheToast) {
    OpenWith(true, true);
    Tap("hud.boosts");
    Frames(2);
    EXPECT_FALSE(Waits("boosts.penta.get"));
    Tap("boosts.penta.get");
    Frames(2);
    for (const std::string& toast : Toasts()) EXPECT_NE(toast, kNoVideo);
    EXPECT_FALSE(Dump()["advert"].is_null()) << "the video plays";
}

}  // namespace
}  // namespace volley::services::testing
