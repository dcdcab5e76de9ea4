/*
 * Runs the menu and game scenes frame by frame in a real engine and checks what they show, mostly
 * through object visibility, label texts and the state that Dump returns. A test writes its values
 * to the fixture's store, opens a scene, clicks buttons by id and then runs frames, because a
 * change of scene is only looked for after at least one more frame. The store outlives each scene,
 * so it is how a purchase, a mute or a reset in one scene reaches the next. The upgrade tests load
 * both scenes on equal stores and compare their cards row by row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <filesystem>
#include <fstream>
#include <vector>

#include "battlefield/game_manager.h"
#include "economy/upgrade_tracks.h"
#include "engine/game_api.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "foundations/saved_keys.h"
#include "platform/asset_folder.h"
#include "platform/link_opener.h"
#include "platform/render/picture_painter.h"
#include "shell/content/game_content.h"
#include "shell/menu_scene_fixture.h"
#include "shell/scene_catalog.h"
#include "shell/scenes/menu_controller.h"
#include "support/temp_folder.h"
#include "widgets/sound_manager.h"

// The menu scene as a player meets it: the splash, the main screen, PLAY
// with its loading bar, the reset dialog, the settings and the links.
namespace volley::shell {
namespace {

using testing::MenuSceneTest;
namespace fs = std::filesystem;

TEST_F(MenuSceneTest, ARunOpensOnTheSplashWhichRevealsTheMenuAt2point6AndGoesAt3Seconds) {
    Open(DefaultSceneName());
    EXPECT_EQ(engine.Scenes().ActiveScene(), "Menu");
    struct Moment {
        int64_t frame;  // 60 a second
        bool home, splash;
    };
    // The frames sit on both sides of each change and leave out the exact one: 2.6 s x 60 = 156
    // lies between 155 and 157, and 3 s x 60 = 180 between 179 and 181. Rounding in the summed
    // frame times therefore cannot tip a check.
    for (const Moment& m : {Moment{1, false, true}, Moment{155, false, true}, Moment{157, true, true},
                            Moment{179, true, true}, Moment{181, true, false}}) {
        // The moments are absolute frame numbers, so only the difference is run, for example 2
        // frames from 155 to 157. The list has to stay in ascending order.
        Frames(m.frame - FramesRun());
        EXPECT_EQ(Shown("Home"), m.home) << "frame " << m.frame;
        EXPECT_EQ(Shown("Splash"), m.splash) << "frame " << m.frame;
    }
    const nlohmann::json buttons = Dump()["buttons"];
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "menu.play"), buttons.end()) << buttons;
}

// The splash is the run's opening only: a player back from the game goes
// straight to the menu instead of sitting through 3 s of logo every time,
// whether the run opened on the menu or on the game.
TEST_F(MenuSceneTest, ReturningFromTheGameShowsTheMenuAtOnceWithNoSplash) {
    // The second pass starts in the game, so the menu it goes to has not been open before in that
    // pass and still must not play the splash.
    for (const std::string& first : {DefaultSceneName(), std::string("Game")}) {
        SCOPED_TRACE("the run opened on " + first);
        Open(first);
        Frames(kPastSplash);
        if (engine.Scenes().ActiveScene() == "Menu") {
            Click("menu.play");
            // A result of 0 or less counts as never arriving. The test stops there, because the
            // hud.menu button clicked below belongs to the game scene.
            ASSERT_GT(FramesUntilScene("Game"), 0);
            Frames(5);
        }
        Click("hud.menu");
        Frames(1);
        ASSERT_EQ(engine.Scenes().ActiveScene(), "Menu");
        // Every frame is checked, not just the last, so a splash that flashes up briefly or starts
        // late is caught too. The check comes before Frames(1), which makes the first one look at
        // the menu exactly as the player lands on it.
        for (int64_t frame = 1; frame <= kPastSplash; ++frame) {
            ASSERT_FALSE(Shown("Splash")) << "frame " << frame;
            ASSERT_TRUE(Shown("Home")) << "frame " << frame;
            Frames(1);
        }
        const nlohmann::json buttons = Dump()["buttons"];
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), "menu.play"), buttons.end()) << buttons;
    }
}

// What the bar shows in each frame that is drawn, after the frame's routines.
class BarProbe : public platform::Behaviour<BarProbe> {
public:
    // Keeps a pointer to the caller's vector, so `seen` has to outlive the last late frame of the
    // probe.
    void Watch(platform::Ref<platform::UiSlider> bar, std::vector<float>& seen) {
        bar_ = std::move(bar);
        seen_ = &seen;
    }
    // An empty bar_ also guards seen_: until Watch has set both, nothing is dereferenced.
    void OnLateFrame() override {
        if (bar_) seen_->push_back(bar_->Value());
    }

private:
    platform::Ref<platform::UiSlider> bar_;
    std::vector<float>* seen_ = nullptr;
};

TEST_F(MenuSceneTest, PlayFillsTheBarFromTheRealLoadThenOpensTheGameAndItsMenuButtonComesBack) {
    OpenMenu();
    Click("menu.play");
    ASSERT_TRUE(Shown("Loading"));
    platform::Ref<platform::UiSlider> bar = Find("LoadingSlider")->GetComponent<platform::UiSlider>();
    // The game content is read, checked, its pictures looked up and taken in
    // use, one step a frame; the bar shows clamp(progress / 0.9) x 100.
    EXPECT_EQ(Dump()["loadingProgress"], 0);
    std::vector<float> seen;
    // The probe is attached before the first loading frame runs, otherwise the 25 of the first
    // step would be missed.
    engine.GetWorld().CreateObject("Probe")->AddComponent<BarProbe>()->Watch(bar, seen);
    platform::Ref<MenuController> menu = engine.GetWorld().FindFirst<MenuController>();
    // The limit of 30 frames turns a load that never ends into a failed check of the active scene
    // instead of an endless loop.
    for (int frame = 0; frame < 30 && engine.Scenes().ActiveScene() == "Menu"; ++frame) {
        menu->LoadGameScene();  // as a second press would: nothing starts over
        Frames(1);
    }
    // Four equal steps give a progress of 0.225, 0.45, 0.675 and 0.9, which the formula above
    // turns into 25, 50, 75 and 100. Pointwise also compares the lengths, so a load restarted by
    // the repeated LoadGameScene calls would fail with extra or repeated values.
    EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(1e-3f), std::vector<float>{25, 50, 75, 100}));
    ASSERT_EQ(engine.Scenes().ActiveScene(), "Game");
    EXPECT_TRUE(GameManager::_instance);

    Frames(5);
    Click("hud.menu");
    Frames(1);
    EXPECT_EQ(engine.Scenes().ActiveScene(), "Menu");
    EXPECT_TRUE(Shown("Home")) << "no splash on the way back";
    EXPECT_FALSE(Shown("Splash"));
    // Null means that no load is running, unlike the 0 seen right after PLAY.
    EXPECT_TRUE(Dump()["loadingProgress"].is_null());
}

TEST_F(MenuSceneTest, TheMenuStartsWithTheClockRunningWhateverTheGameLeftFrozen) {
    Open("Game");
    Frames(2);
    // Nothing in this test releases the hold, so the time scale of 1 at the end has to come from
    // the change of scene.
    engine.Clock().Hold("levelUp");
    Frames(2);
    Click("hud.menu");
    Frames(1);
    ASSERT_EQ(engine.Scenes().ActiveScene(), "Menu");
    EXPECT_EQ(engine.Clock().TimeScale(), 1.f);
}

// Gives each test its own copy of the game content to damage, leaving the asset itself untouched.
// `folder` is declared before `file` because members are initialised in that order and the path is
// built from the folder.
class BrokenContent : public MenuSceneTest {
protected:
    test_support::TempFolder folder{"volley-content"};
    fs::path file = folder.Path() / "game.json";

    BrokenContent() {
        fs::copy_file(platform::AssetFolder() / "content" / "game.json", file);
        // Registers the scenes with the copied file. This happens in the constructor, before a
        // test opens the menu, so PLAY reads the copy.
        RegisterScenes(engine.Scenes(), file);
    }
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before the next click can start a load.
    void Write(const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }
};

TEST_F(BrokenContent, ALoadThatFailsSaysWhyThenLeavesTheMenuAsItWas) {
    // Read before the first damage, since this text is what repairs the file at the end.
    const std::string good = ReadContentFile(file);
    OpenMenu();
    for (const std::string& bad : {std::string("{ not json"), std::string()}) {
        // The empty entry stands for a missing file, not for a file without text, so the two
        // passes cover content that cannot be parsed and content that cannot be opened.
        if (bad.empty()) fs::remove(file);
        else Write(bad);
        Click("menu.play");
        Frames(10);
        EXPECT_EQ(engine.Scenes().ActiveScene(), "Menu");
        EXPECT_TRUE(Shown("Loading")) << "the message stays for a moment";
        EXPECT_NE(TextOf(Find("LoadingError")).find("game.json"), std::string::npos) << TextOf(Find("LoadingError"));
        EXPECT_NE(std::string(platform::Log::LastLine()).find("game.json"), std::string::npos);
        // The cast drops a fraction of a frame and the 2 extra frames make up for it. Part of the
        // message's time has already passed in the 10 frames above.
        Frames(static_cast<int64_t>(MenuController::kErrorSeconds * 60) + 2);
        EXPECT_FALSE(Shown("Loading")) << "back to the menu, never stuck on a full bar";
    }
    // The menu is not reopened before this press, so the test also shows that two failures leave
    // PLAY usable.
    Write(good);
    Click("menu.play");
    EXPECT_GT(FramesUntilScene("Game"), 0) << "a mended file loads";
}

TEST_F(MenuSceneTest, ResetAsksOnceThenWipesEverythingAndShowsTheSuccessPageOnce) {
    // Each value differs from what a fresh start shows, so the checks after the wipe cannot pass
    // on leftovers.
    store.SetString(SavedKeys::MONEY, "123456");
    store.SetInt(SavedKeys::CURRENT_LEVEL, 7);
    store.SetInt(SavedKeys::MAX_BALL_NUM, 5);
    store.SetInt(SavedKeys::SOUND, SoundManager::kMuted);
    store.SetInt(SavedKeys::QuestProgression(3), 40);
    store.SetInt(SavedKeys::IsBoughtBallSkin(2), 1);
    OpenMenu();
    Click("menu.settings");
    Click("settings.reset");
    EXPECT_EQ(Dump()["resetPage"], "offer");
    Click("reset.cancel");
    EXPECT_TRUE(Dump()["resetPage"].is_null());
    EXPECT_EQ(store.GetString(SavedKeys::MONEY), "123456") << "cancel keeps everything";

    // Counted after the cancelled round, so a save made earlier cannot satisfy the check below.
    const int savesBefore = store.SaveCount();
    Click("menu.settings");
    Click("settings.reset");
    Click("reset.confirm");
    EXPECT_GT(store.SaveCount(), savesBefore) << "the wipe is written to disk before the new menu is built";
    Frames(1);
    EXPECT_EQ(engine.Scenes().ActiveScene(), "Menu");
    EXPECT_TRUE(Shown("Home")) << "the reloaded menu opens at once, without the splash";
    const nlohmann::json state = Dump();
    EXPECT_EQ(state["resetPage"], "success");
    EXPECT_EQ(state["money"], "0");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["maxBallNumLevel"], 0);
    EXPECT_EQ(state["sound"], true) << "sound is on after a wipe";
    // The dump reads the same for a deleted key and for one stored with its default value, so the
    // keys themselves are checked as well.
    for (const std::string& key : {std::string(SavedKeys::MONEY), std::string(SavedKeys::CURRENT_LEVEL),
                                  SavedKeys::QuestProgression(3), SavedKeys::IsBoughtBallSkin(2),
                                  std::string(SavedKeys::SOUND)}) {
        EXPECT_FALSE(store.HasKey(key)) << key << " = " << store.GetInt(key, -1);
    }
    // The fallback of -1 tells an absent key from a stored 0: the key was written again after the
    // wipe and now holds 0.
    EXPECT_EQ(store.GetInt(MenuController::kResetKey, -1), 0);
    Click("reset.ok");
    EXPECT_TRUE(Dump()["resetPage"].is_null());

    // A plain reload without a reset in between, to see whether the page comes back.
    platform::Scenes::LoadNow("Menu");
    Frames(2);
    EXPECT_TRUE(Dump()["resetPage"].is_null()) << "the success page shows once";
}

TEST_F(MenuSceneTest, SettingsOpenAndCloseAndTheLinksOpenOnlyTheirAddresses) {
    std::vector<std::string> opened;
    // While `launcher` is in scope, links land in `opened` instead of a browser. The lambda holds
    // a reference, so `opened` must be declared first and be destroyed last.
    platform::ScopedLinkLauncher launcher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    OpenMenu();
    Click("menu.settings");
    Frames(1);
    EXPECT_EQ(Dump()["panels"], nlohmann::json::array({"settings"}));
    EXPECT_NE(TextOf(Find("Version")), "") << "the version label shows the build's version";
    Click("settings.privacy");
    Click("settings.maker");
    Click("settings.close");
    EXPECT_EQ(Dump()["panels"], nlohmann::json::array());
    ASSERT_EQ(opened.size(), 2u);
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(opened[1].rfind("https://", 0), 0u);
    // Catches both buttons being wired to the same address.
    EXPECT_NE(opened[0], opened[1]);
}

// The switch shows in both scenes, and the game's ball hit sound asks it.
TEST_F(MenuSceneTest, TheSoundSwitchIsSavedAndSeenByTheGame) {
    OpenMenu();
    Click("menu.settings");
    Click("settings.sound");
    EXPECT_EQ(Dump()["sound"], false);
    EXPECT_EQ(store.GetInt(SavedKeys::SOUND, -1), SoundManager::kMuted);
    EXPECT_EQ(SoundManager::_instance->soundImage->pictureName, platform::picture_names::kIconSoundOff);
    Click("settings.close");
    Click("menu.play");
    ASSERT_GT(FramesUntilScene("Game"), 0);
    Frames(1);
    EXPECT_EQ(Dump()["sound"], false);
    // The instance is fetched anew because the scene has changed. The mute can only be known here
    // if the game took it over from the menu.
    EXPECT_FALSE(SoundManager::_instance->hasSound);
    EXPECT_EQ(SoundManager::_instance->soundImage->pictureName, platform::picture_names::kIconSoundOff);
    Click("hud.pause");  // the game's switch sits on the pause screen
    Click("hud.sound");
    EXPECT_TRUE(SoundManager::_instance->hasSound);
    EXPECT_EQ(store.GetInt(SavedKeys::SOUND, -1), SoundManager::kOn);
}

// What one row of an upgrade card shows: value, level, price and the buy
// button's colour.
struct RowLook {
    std::string value, level, price;
    platform::Color colour;
    // Compares the colour along with the texts, so a buy button lit in one scene and gray in the
    // other makes the rows unequal.
    bool operator==(const RowLook&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it a row would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const RowLook& row) {
    return out << row.value << " | " << row.level << " | " << row.price << " | " << row.colour.r << ","
               << row.colour.g << "," << row.colour.b;
}

class UpgradeScreen : public MenuSceneTest {
protected:
    // Searches below one card only, because the cards use the same child names such as "Level" and
    // "Buy". Gives an empty reference when the name is not found.
    platform::ObjectRef Under(const platform::ObjectRef& root, const std::string& name) {
        for (const auto& rect : root->GetComponentsInChildren<platform::UiRect>(true)) {
            if (rect->Object().Name() == name) return rect->ObjectHandle();
        }
        return {};
    }
    std::vector<RowLook> Rows() {
        std::vector<RowLook> rows;
        for (const char* title : {"BALLS", "BALL DAMAGE", "TAP DAMAGE", "BALL SPEED", "OFFLINE INCOME", "FIRE RATE"}) {
            platform::ObjectRef band = Find(title);
            // A missing card ends the list early, so the caller sees fewer than six rows.
            if (!band) return rows;
            platform::ObjectRef buy = Under(band, "Buy");
            rows.push_back({TextOf(Under(band, "Value")), TextOf(Under(band, "Level")), TextOf(Under(band, "Price")),
                            buy->GetComponent<platform::UiImage>()->color});
        }
        return rows;
    }
    // levels[i] goes to kAllTracks[i], so the array follows the order of that list and the list
    // may not grow beyond six without it.
    void Store(const std::string& money, const std::array<int32_t, 6>& levels) {
        store.DeleteAll();
        store.SetInt(SavedKeys::FIRST_LAUNCH, 1);
        store.SetString(SavedKeys::MONEY, money);
        for (size_t i = 0; i < kAllTracks.size(); ++i) store.SetInt(RulesOf(kAllTracks[i]).savedKey, levels[i]);
    }
    std::vector<RowLook> GamePanel() {
        engine.LoadFirstScene("Game");
        Frames(2);
        Click("hud.upgrades");
        return Rows();
    }
    std::vector<RowLook> MenuScreen() {
        engine.LoadFirstScene("Menu");
        Frames(2);
        Click("menu.upgrades");
        return Rows();
    }
};

TEST_F(UpgradeScreen, ShowsWhatTheGamePanelShowsForTheSameStore) {
    struct State {
        const char* money;
        std::array<int32_t, 6> levels;  // balls, damage, tap, speed, offline, fire rate
    };
    Open("Menu");
    for (const State& state : {
             State{"0", {0, 0, 0, 0, 0, 0}},
             State{"1000000", {5, 3, 10, 2, 1, 4}},
             State{"4050", {0, 2, 0, 0, 0, 0}},  // exactly the next ball damage: lit; equal elsewhere: gray
             State{"999999999999", {45, 200, 100, 15, 15, 21}},
             State{"10", {99, -5, 500, 16, -1, 30}},  // outside the tracks' range: clamped
         }) {
        Store(state.money, state.levels);
        const std::vector<RowLook> game = GamePanel();
        // Stored a second time because the game that just ran works on the same store and may have
        // changed it. Both scenes have to start from equal values.
        Store(state.money, state.levels);
        const std::vector<RowLook> menu = MenuScreen();
        ASSERT_EQ(game.size(), 6u) << state.money;
        EXPECT_EQ(menu, game) << state.money;
    }
    Store("999999999999", {45, 0, 100, 15, 15, 21});
    const std::vector<RowLook> maxed = MenuScreen();
    // Rows follow the titles in Rows(): index 0 is BALLS, stored at 45, and index 4 is OFFLINE
    // INCOME, stored at 15.
    EXPECT_EQ(maxed[0].price, "MAX");
    EXPECT_EQ(maxed[4].level, "MAX") << "offline income shows MAX on its level";
}

TEST_F(UpgradeScreen, ALevelBoughtInTheGameShowsInTheMenuAndTheReverse) {
    Open("Menu");
    Store("1000", {0, 0, 0, 0, 0, 0});
    MenuScreen();
    store.SetString(SavedKeys::MONEY, "2000");  // earned elsewhere since the screen was shown
    // The first ball costs 30, so 2000 becomes 1970. Paying from the 1000 that the screen was
    // opened with would have left 970.
    Click("upgrades.maxBallNum");
    EXPECT_EQ(store.GetString(SavedKeys::MONEY), "1970") << "re-read before the buy, written at once";
    EXPECT_EQ(store.GetInt(SavedKeys::MAX_BALL_NUM), 1);
    EXPECT_EQ(TextOf(Under(Find("BALLS"), "Level")), "1 lv");
    EXPECT_EQ(TextOf(Find("MoneyText")), "1.970");

    engine.LoadFirstScene("Game");
    Frames(2);
    EXPECT_EQ(Dump()["maxBallNumLevel"], 1);
    Click("hud.upgrades");
    Click("upgrades.ballDamage");
    EXPECT_EQ(store.GetInt(SavedKeys::BALL_DAMAGE), 1);
    // Taken from the store instead of being a fixed number, as play before the purchase may have
    // earned something.
    const std::string left = store.GetString(SavedKeys::MONEY);

    const std::vector<RowLook> menu = MenuScreen();
    EXPECT_EQ(menu[1].level, "1 lv");
    EXPECT_EQ(Dump()["money"], left);
}

}  // namespace
}  // namespace volley::shell
