/*
 * Brings the game to one screen, draws it into an off-screen surface and measures the labels that
 * are active on it. Each case combines a screen size, a save and a row of the screen table. The
 * screen size and the saved values are set before the scene opens, then taps or a panel switched
 * on by hand lead to the wanted screen. Drawing comes next, and the fit check runs on the labels
 * last.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/ui_interface.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "foundations/saved_keys.h"
#include "platform/input/pointer_state.h"
#include "platform/render/detail/sdl_resources.h"
#include "platform/render/render_device.h"
#include "services/house_fixture.h"
#include "shell/label_fit_checks.h"
#include "support/standard_pictures.h"

// Every text of every screen, drawn in the game's face as a screenshot draws
// it, lies inside its box and stays legible, on a small phone, a common one and
// a tall one, for a new player and for a strong save with long numbers.
namespace volley::shell::testing {
namespace {

using platform::ScreenSize;

struct Screen {
    const char* name;
    const char* scene;
    bool firstLaunch;
    std::vector<std::string> clicks;  // each after the one before has taken effect
    std::vector<const char*> shownPanels;  // switched on by hand: those only events open
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

struct Save {
    const char* name;
    bool strong;
};

class EveryTextFits : public services::testing::HouseAdverts,
                      public ::testing::WithParamInterface<std::tuple<ScreenSize, Save, Screen>> {
protected:
    // Frames the Menu scene runs before the first tap.
    static constexpr int64_t kPastSplash = 185;

    // Writes only to the store, so it must run before the scene opens and reads its values. The
    // money has 21 digits, more than a 64-bit integer holds, and is therefore kept as a string.
    void Strengthen() {
        store.SetString(SavedKeys::MONEY, "987654321987654321987");
        store.SetInt(SavedKeys::CURRENT_LEVEL, 45);
        for (std::string_view track : {SavedKeys::MAX_BALL_NUM, SavedKeys::BALL_DAMAGE, SavedKeys::BALL_SPEED,
                                       SavedKeys::FIRE_RATE, SavedKeys::TAP_DAMAGE, SavedKeys::OFFLINE})
            store.SetInt(track, 180);
        for (std::string_view boost : {SavedKeys::PENTA_EARNINGS_COUNT, SavedKeys::TAP_BOOSTER_COUNT,
                                       SavedKeys::DESTROY_ALL_BLOCKS_COUNT, SavedKeys::HALF_LIFE_BLOCKS_COUNT})
            store.SetInt(boost, 12);
    }

    void Show(const Screen& screen) {
        // Installed before the scene opens, so that the Advert row has an advert source to show
        // from. Only the first of the four services is supplied.
        installed = std::make_unique<services::ScopedServices>(
            services::OutsideServices{&primary, nullptr, nullptr, nullptr});
        Open(screen.scene, !screen.firstLaunch);
        Frames(std::string(screen.scene) == "Menu" ? kPastSplash : services::testing::kLoadFrames);
        for (const std::string& id : screen.clicks) {
            Tap(id);
            // Lets the panel opened by one tap appear before the next tap looks for a button on
            // it, as with "menu.settings" followed by "settings.reset".
            Frames(20);
        }
        // The result is used at once, so each name in the table must match an object in the scene.
        // No further frame is run before the drawing.
        for (const char* panel : screen.shownPanels) engine.GetWorld().FindByName(panel)->SetActive(true);
    }

    // The picture itself is thrown away. The surface is declared before the device that draws on
    // it, so it is destroyed after it.
    void Draw(ScreenSize size) {
        platform::SurfacePtr target = platform::MakeRgbaSurface(size.width, size.height);
        platform::RenderDevice device = platform::RenderDevice::ForSurface(target.get());
        platform::DrawInterface(engine.GetWorld(), device, &platform::testing::StandardPictures());
    }
};

TEST_P(EveryTextFits, InsideItsBoxAndLegible) {
    const auto& [size, save, screen] = GetParam();
    // The same size is used for the pointer, the surface and the fit check, so all three agree on
    // the screen.
    platform::Pointer::SetScreen(size);
    if (save.strong) Strengthen();
    Show(screen);
    Draw(size);

    std::vector<platform::Ref<platform::UiText>> shown;
    for (const auto& label : engine.GetWorld().FindAll<platform::UiText>()) {
        // Labels on closed panels are left out, as the player does not see them.
        if (label->Object().ActiveInHierarchy()) shown.push_back(label);
    }
    const int checked = fit_checks::ExpectLabelsFitAndLegible(shown, size.width);
    // At least four labels must have been checked, or a screen that failed to open could pass with
    // next to nothing on it.
    EXPECT_GT(checked, 3);
}

// Taps run from left to right, so a deeper screen repeats the path of the one before: Tutorial4 is
// Tutorial3 with one more "tutorial.next". The last three rows tap nothing and name a panel to
// switch on.
const Screen kScreens[] = {
    {"Menu", "Menu", false, {}, {}},
    {"MenuUpgrades", "Menu", false, {"menu.upgrades"}, {}},
    {"Settings", "Menu", false, {"menu.settings"}, {}},
    {"Reset", "Menu", false, {"menu.settings", "settings.reset"}, {}},
    {"Export", "Menu", false, {"menu.settings", "settings.export"}, {}},
    {"Tutorial1", "Menu", false, {"menu.tutorial"}, {}},
    {"Tutorial2", "Menu", false, {"menu.tutorial", "tutorial.next"}, {}},
    {"Tutorial3", "Menu", false, {"menu.tutorial", "tutorial.next", "tutorial.next"}, {}},
    {"Tutorial4", "Menu", false, {"menu.tutorial", "tutorial.next", "tutorial.next", "tutorial.next"}, {}},
    {"MenuBoosts", "Menu", false, {"menu.boosts"}, {}},
    {"MenuQuests", "Menu", false, {"menu.quests"}, {}},
    {"MenuBalls", "Menu", false, {"menu.balls"}, {}},
    {"Hud", "Game", false, {}, {}},
    {"HowToPlay", "Game", true, {}, {}},
    {"Upgrades", "Game", false, {"hud.upgrades"}, {}},
    {"Boosts", "Game", false, {"hud.boosts"}, {}},
    {"Quests", "Game", false, {"hud.quests"}, {}},
    {"Balls", "Game", false, {"hud.balls"}, {}},
    {"Pause", "Game", false, {"hud.pause"}, {}},
    {"Advert", "Game", false, {"hud.boosts", "boosts.moneypack.get"}, {}},
    {"LevelUp", "Game", false, {}, {"LevelUpPanel"}},
    {"GameOver", "Game", false, {}, {"GameOverPanel"}},
    {"Offline", "Game", false, {}, {"OfflineIncomePanel"}},
};

// Gives names such as "Reset_Strong_1080x2400". GoogleTest needs them unique and made of letters,
// digits and underscores, so names in the tables must have no spaces.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<ScreenSize, Save, Screen>>& info) {
    const ScreenSize size = std::get<0>(info.param);
    return std::string(std::get<2>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
           std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Three sizes, two saves and 23 screens make 138 cases, so each new screen adds six.
INSTANTIATE_TEST_SUITE_P(
    Screens, EveryTextFits,
    ::testing::Combine(::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}, ScreenSize{1080, 2400}),
                       ::testing::Values(Save{"New", false}, Save{"Strong", true}), ::testing::ValuesIn(kScreens)),
    CaseName);

}  // namespace
}  // namespace volley::shell::testing
