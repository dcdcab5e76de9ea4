/*
 * Opens real scenes, runs scripted clicks for a set number of frames and compares the dumped
 * buttons, panels and clock state with what a player should see. One parameterized suite checks
 * the ids in each scene, another a table of click scripts, and single tests cover a refused click,
 * pausing and the level-up panel. Clicks are tied to frame numbers, so a test must run past the
 * click's frame before it looks at the result. The last test needs no scene and feeds click lines
 * straight to the parser.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/level_bar.h"
#include "engine/game_api.h"
#include "engine/ui/ui_button.h"
#include "foundations/clock_holders.h"
#include "shell/game_scene_fixture.h"
#include "support/case_names.h"

// Scripts press the game's buttons by id, through the finger's own path, and
// --dump-state says which buttons and panels a player sees.
namespace volley::shell::testing {
namespace {

using Ids = std::vector<std::string>;

class ButtonContract : public SceneTest {
protected:
    Ids Buttons() { return Dump()["buttons"].get<Ids>(); }
    Ids Panels() { return Dump()["panels"].get<Ids>(); }
    static bool Has(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

class EveryButtonHasAnId : public ButtonContract, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryButtonHasAnId, UniqueAndShapedPanelDotThing) {
    Open(GetParam());
    Frames(2);
    std::set<std::string> seen;
    for (const auto& button : engine.GetWorld().FindAll<platform::UiButton>(true)) {
        const std::string& id = button->id;
        // Asks only for a dot somewhere: "hud.pause" passes, while "pause" or an empty id fails.
        EXPECT_NE(id.find('.'), std::string::npos) << "button '" << button->Object().Name() << "' id '" << id << "'";
        // The set refuses an id it already holds, so the second of two equal ids fails here and
        // the loop still goes on to the rest.
        EXPECT_TRUE(seen.insert(id).second) << "two buttons with id " << id;
    }
    // Without this, a scene in which no button is found would pass.
    EXPECT_FALSE(seen.empty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryButtonHasAnId, ::testing::Values("Game", "Menu"));

// A script of clicks, and what the player sees after it.
struct ClickCase {
    const char* name;
    bool firstLaunch;
    const char* script;
    // Compared whole and in order, unlike shown and notShown, which name only some of the buttons.
    Ids panels;
    std::vector<const char*> shown;
    std::vector<const char*> notShown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClickCase.
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class Clicks : public ButtonContract, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, OpenAndCloseWhatAFingerWould) {
    const ClickCase& c = GetParam();
    Open("Game", !c.firstLaunch, c.script);
    // The latest click in the table comes at frame 10, which leaves 30 frames for its effect to
    // settle.
    Frames(40);
    EXPECT_EQ(Panels(), c.panels);
    const Ids buttons = Buttons();
    EXPECT_TRUE(std::is_sorted(buttons.begin(), buttons.end()));
    for (const char* id : c.shown) EXPECT_TRUE(Has(buttons, id)) << id;
    for (const char* id : c.notShown) EXPECT_FALSE(Has(buttons, id)) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Clicks,
    ::testing::Values(
        ClickCase{"TutorialCoversTheField", true, "", {"tutorial"}, {"tutorial.close"}, {"hud.pause", "hud.upgrades"}},
        ClickCase{"TutorialClosed", true, "5 click tutorial.close", {}, {"hud.pause", "hud.upgrades"}, {"tutorial.close"}},
        ClickCase{"UpgradesOpen",
                  false,
                  "5 click hud.upgrades",
                  {"upgrades"},
                  {"upgrades.close", "upgrades.maxBallNum", "upgrades.fireRate", "hud.pause"},
                  {"hud.upgrades"}},  // under the panel's dimmed backdrop
        ClickCase{"UpgradesClosedAgain", false, "5 click hud.upgrades\n10 click upgrades.close", {}, {"hud.upgrades"},
                  {"upgrades.close"}}),
    case_names::ByName());

TEST_F(ButtonContract, AClickOnAButtonNotShownStopsTheRunNamingWhatIsShown) {
    Open("Game", false, "5 click hud.pause");  // first launch: under the tutorial
    try {
        // The click is due in frame 5, so the error leaves this call halfway and FAIL is reached
        // only if nothing was thrown.
        Frames(10);
        FAIL() << "the click went through";
    } catch (const platform::ButtonNotShownError& notShown) {
        const std::string message = notShown.what();
        EXPECT_NE(message.find("frame 5"), std::string::npos) << message;
        EXPECT_NE(message.find("'hud.pause'"), std::string::npos) << message;
        EXPECT_NE(message.find("shown: tutorial.close"), std::string::npos) << message;
    }
    EXPECT_EQ(FramesRun(), 5);
}

TEST_F(ButtonContract, AClickGoesThroughTheFingersPathAndPausesThePlay) {
    Open("Game", true, "30 click hud.pause");
    Frames(31);
    EXPECT_TRUE(Dump()["isPaused"].get<bool>());
}

TEST_F(ButtonContract, TheLevelUpPanelHoldsTheClockUntilItsButtonIsClicked) {
    Open("Game", true, "20 click levelup.close");
    Frames(5);
    // Fills the level bar to its goal, so that the next single frame opens the panel.
    LevelBar::_instance->destroyedBlocks = LevelBar::_instance->allBlocksToUpgrade;
    Frames(1);
    EXPECT_EQ(Panels(), Ids{"levelUp"});
    EXPECT_EQ(Dump()["clockHolders"], Ids{"levelUp"});
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    // Six frames have run, so these 15 reach frame 21, just past the click at frame 20. The click
    // must work although the time scale is 0.
    Frames(15);
    EXPECT_EQ(Panels(), Ids{});
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
}

}  // namespace
}  // namespace volley::shell::testing

namespace volley::platform {
namespace {

TEST(ClickLines, ReadTheIdAndRefuseWhatIsMissingOrExtra) {
    std::istringstream good("12 click boosts.penta.use\n");
    const std::vector<PointerAction> actions = ParsePointerScript(good, ScreenSize{});
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].kind, PointerAction::Kind::Click);
    EXPECT_EQ(actions[0].buttonId, "boosts.penta.use");
    // The first line lacks the id, the second has a word too many.
    for (const char* bad : {"3 click\n", "3 click a b\n"}) {
        std::istringstream script(bad);
        EXPECT_THROW(ParsePointerScript(script, ScreenSize{}), PointerScriptError) << bad;
    }
}

}  // namespace
}  // namespace volley::platform
