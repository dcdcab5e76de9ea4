/*
 * Plays short scripts of keys and clicks against an opened scene, then compares the open panels
 * and, in the Game scene, the pause flag. The table holds keys that open, close or resume
 * something as well as keys that must change nothing. Two tests stand apart from it: one presses a
 * key directly to show how long a press lasts, the other checks which key lines the script parser
 * accepts.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/game_scene_fixture.h"
#include "platform/input/key_presses.h"
#include "support/case_names.h"

// Escape, Back, P, Space and Enter do what the buttons on screen do, and
// scripts send them as `<frame> key NAME`.
namespace volley::shell::testing {
namespace {

using Ids = std::vector<std::string>;

struct KeyCase {
    const char* name;
    const char* scene;
    bool firstLaunch;
    const char* script;
    // Must go past the last frame named in the script, or that press has not happened when the
    // state is read: presses at 5 and 8 go with 10 frames.
    int frames;
    Ids panels;
    // Compared in the Game scene only; in Menu rows the value has no effect.
    bool paused;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class Keys : public SceneTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, DoWhatTheButtonOnScreenDoes) {
    const KeyCase& c = GetParam();
    Open(c.scene, !c.firstLaunch, c.script);
    Frames(c.frames);
    const nlohmann::json state = Dump();
    EXPECT_EQ(state["panels"].get<Ids>(), c.panels);
    if (std::string(c.scene) == "Game") {
        EXPECT_EQ(state["isPaused"].get<bool>(), c.paused);
    }
}

// Open upgrade and boost panels do not count as paused, so the rows that leave one open still
// expect false. Menu rows send their first input at frame 190, after the menu has had time to
// start.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    ::testing::Values(
        KeyCase{"escape closes the tutorial", "Game", true, "5 key escape", 10, {}, false},
        KeyCase{"enter presses lets play", "Game", true, "5 key enter", 10, {}, false},
        KeyCase{"back closes the upgrade panel", "Game", false, "5 click hud.upgrades\n10 key back", 15, {}, false},
        KeyCase{"escape closes the boost shop", "Game", false, "5 click hud.boosts\n10 key escape", 15, {}, false},
        KeyCase{"enter leaves a shop without a main button open", "Game", false, "5 click hud.boosts\n10 key enter",
                15, {"boostShop"}, false},
        KeyCase{"escape in play opens the pause screen", "Game", false, "5 key escape", 10, {"pause"}, true},
        KeyCase{"escape again plays on", "Game", false, "5 key escape\n8 key escape", 10, {}, false},
        KeyCase{"p pauses", "Game", false, "5 key p", 10, {"pause"}, true},
        KeyCase{"p after p plays on", "Game", false, "5 key p\n8 key p", 10, {}, false},
        KeyCase{"enter on the pause screen plays on", "Game", false, "5 key space\n8 key enter", 10, {}, false},
        KeyCase{"escape after a click on pause plays on", "Game", false, "5 click hud.pause\n8 key escape", 10, {},
                false},
        KeyCase{"a click on resume plays on", "Game", false, "5 key p\n8 click pause.resume", 10, {}, false},
        KeyCase{"space after p plays on", "Game", false, "5 key p\n8 key space", 10, {}, false},
        KeyCase{"p under a panel does nothing", "Game", false, "5 click hud.upgrades\n10 key p", 15, {"upgrades"},
                false},
        KeyCase{"escape on the menu does nothing", "Menu", false, "190 key escape", 200, {}, false},
        KeyCase{"escape closes the menus settings", "Menu", false, "190 click menu.settings\n195 key escape", 200, {},
                false},
        KeyCase{"back closes the menus upgrade screen", "Menu", false, "190 click menu.upgrades\n195 key back", 200,
                {}, false}),
    case_names::ByName());

// Needs no table row, so it uses the plain scene fixture.
TEST_F(SceneTest, AKeyPressLastsOneFrame) {
    Open("Game", true);
    Frames(5);
    // Pressed between two frames, so the next frame is the one that sees it.
    platform::Keys::Press(platform::Key::P);
    Frames(1);
    EXPECT_TRUE(Dump()["isPaused"].get<bool>());
    // P toggles the pause, and five is odd: if the press were repeated in each of these frames,
    // the game would end up playing and the next check would fail.
    Frames(5);
    EXPECT_TRUE(Dump()["isPaused"].get<bool>()) << "a key is not pressed again every frame";
    EXPECT_TRUE(platform::Keys::PressedThisFrame().empty());
}

}  // namespace
}  // namespace volley::shell::testing

namespace volley::platform {
namespace {

TEST(KeyLines, ReadEveryKeyNameAndRefuseOthers) {
    std::istringstream good("1 key escape\n2 key back\n3 key p\n4 key space\n5 key enter\n");
    const std::vector<PointerAction> actions = ParsePointerScript(good, ScreenSize{});
    // Has to stop the test on a mismatch, because the loop below indexes the expected keys by the
    // number of actions read.
    ASSERT_EQ(actions.size(), 5u);
    const std::vector<Key> expected{Key::Escape, Key::Back, Key::P, Key::Space, Key::Enter};
    for (size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i].kind, PointerAction::Kind::KeyPress);
        EXPECT_EQ(actions[i].key, expected[i]);
        // Turning a key into its name and back must give the same key, so the two functions cannot
        // drift apart.
        EXPECT_EQ(KeyNamed(KeyName(expected[i])), expected[i]);
    }
    // In turn: no key name, a name that is not known, and an extra word after a good name.
    for (const char* bad : {"3 key\n", "3 key tab\n", "3 key escape now\n"}) {
        std::istringstream script(bad);
        EXPECT_THROW(ParsePointerScript(script, ScreenSize{}), PointerScriptError) << bad;
    }
}

}  // namespace
}  // namespace volley::platform
