#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundations/saved_keys.h"
#include "platform/input/pointer_state.h"
#include "platform/input/screen_viewport.h"
#include "shell/game_scene_fixture.h"
#include "shell/screen/screen_fitting.h"

// Every button on the pause screen and the quest, ball-shop, upgrade, boost
// and tutorial panels is at least a thumb wide on its short side at 1080
// across: 88 pixels, the phone guides' smallest touch target.
namespace volley::shell::testing {
namespace {

constexpr float kThumb = 88;

class TouchTargets : public SceneTest {
protected:
    void SetUp() override {
        const platform::ScreenSize window{1080, 1920};
        platform::Pointer::SetWindow(window, platform::FitViewport(window, kDesignedShapes));
    }
    // Checks the buttons shown now; `screen` names them in a failure.
    void CheckButtons(const std::string& screen) {
        const nlohmann::json rects = Dump()["buttonRects"];
        ASSERT_FALSE(rects.empty()) << screen;
        for (const auto& [id, rect] : rects.items()) {
            const float shortSide = std::min(rect[2].get<float>(), rect[3].get<float>());
            EXPECT_GE(shortSide, kThumb - 0.5f) << screen << ": " << id << " is " << rect[2] << " x " << rect[3];
        }
    }
    void Visit(const std::string& open, const std::string& close) {
        Tap(open);
        Frames(3);
        CheckButtons(open);
        Tap(close);
        Frames(3);
    }
};

TEST_F(TouchTargets, OnThePauseScreenAndTheGamesPanels) {
    // Strong tracks, maxed ones among them, and skins owned, so every kind of row shows.
    store.SetString(SavedKeys::MONEY, "99999999");
    store.SetInt(SavedKeys::MAX_BALL_NUM, 45);
    store.SetInt(SavedKeys::BALL_SPEED, 15);
    store.SetInt(SavedKeys::IsBoughtBallSkin(2), 1);
    store.SetInt(SavedKeys::QuestProgression(0), 100);
    Open("Game");
    Frames(60);
    Visit("hud.pause", "pause.resume");
    Visit("hud.quests", "quests.close");
    Visit("hud.balls", "balls.close");
    Visit("hud.upgrades", "upgrades.close");
    Visit("hud.boosts", "boosts.close");
}

TEST_F(TouchTargets, OnEveryTutorialPage) {
    Open("Menu");
    Frames(200);  // past the splash
    Tap("menu.tutorial");
    for (int page = 1; page <= 4; ++page) {
        Tap("tutorial.tab" + std::to_string(page));
        Frames(2);
        CheckButtons("tutorial page " + std::to_string(page));
    }
}

}  // namespace
}  // namespace volley::shell::testing
