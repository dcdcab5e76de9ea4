/*
 * Opens the screens of the menu and the game at a list of window shapes and checks that what a
 * finger can reach is whole, uncovered and apart. The check walks the live interface for buttons,
 * hit-tests the centre and corners of their boxes, and then compares the reachable ones in pairs.
 * Further tests change the window while a scene runs and compare snapshots of the state and the
 * fit before and after. The window is static state of Pointer, so it is set before a scene opens,
 * and a change needs a few frames to reach the layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "engine/game_object.h"
#include "engine/render/camera_2d.h"
#include "engine/ui/detail/ui_input_dispatcher.h"
#include "engine/ui/detail/ui_tree.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_interface.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_rect.h"
#include "platform/input/screen_viewport.h"
#include "services/house_fixture.h"
#include "shell/game_scene_fixture.h"
#include "shell/screen/screen_fitting.h"
#include "shooter/player.h"

// Every screen of the game, at every window shape a player may bring: each
// button that is not under a panel lies wholly in the window, is not cut by
// anything drawn over it, and overlaps no other button.
namespace volley::shell::testing {
namespace {

using platform::ScreenSize;
using platform::UiBox;
using platform::Vec2;

struct Shape {
    const char* name;
    ScreenSize window;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// From tall phones through a square to very wide windows, so both the fit to the width and the
// column in a wide window are tried.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes{
        {"540x960", {540, 960}},     {"1080x1920", {1080, 1920}}, {"1080x2400", {1080, 2400}},
        {"1440x3200", {1440, 3200}}, {"720x1000", {720, 1000}},   {"768x1024", {768, 1024}},
        {"1200x1600", {1200, 1600}}, {"1000x1000", {1000, 1000}}, {"1280x800", {1280, 800}},
        {"1920x1080", {1920, 1080}}, {"2560x1080", {2560, 1080}}};
    return shapes;
}

// A switched-on button with an id, where it lies on the screen.
struct Placed {
    std::string id;
    platform::Ref<platform::UiButton> button;
    // In screen coordinates, so boxes from different canvases can be compared with each other and
    // with the screen size.
    UiBox box;
};

// Walks the active canvases in the pass used for presses and turns the layout boxes into screen
// boxes. Buttons that are disabled or have no id are left out, since no test could tap or name
// them.
std::vector<Placed> ButtonsOnScreen(const platform::World& world) {
    std::vector<Placed> placed;
    for (const auto& canvas : platform::ActiveCanvases(world)) {
        platform::WalkInterface(*canvas, platform::UiPass::Press,
                                [&](platform::GameObject& object, const platform::UiLayout& layout) {
                                    auto button = object.GetComponent<platform::UiButton>();
                                    if (!button || !button->Enabled() || button->id.empty()) return;
                                    placed.push_back({button->id, button, canvas->ToScreen(layout.CanvasBox())});
                                });
    }
    return placed;
}

// The panel an object is part of, if any.
platform::Ref<platform::UiPanel> PanelOf(const platform::GameObject* object) {
    // The search begins with the object itself, so a panel belongs to its own panel. A null object
    // skips the loop and gives an empty reference.
    for (; object != nullptr; object = object->Parent().Get()) {
        if (auto panel = object->GetComponent<platform::UiPanel>()) return panel;
    }
    return {};
}

bool Overlap(const UiBox& a, const UiBox& b) {
    // Neighbours may share up to one unit before it counts. Boxes from 0 to 100 and from 99 to 200
    // merely touch, since 99 < 100 - 1 is false; a box starting at 98 overlaps, provided the other
    // axis does too.
    constexpr float kTouching = 1;
    return a.min.x < b.max.x - kTouching && b.min.x < a.max.x - kTouching && a.min.y < b.max.y - kTouching &&
           b.min.y < a.max.y - kTouching;
}

std::string Describe(const UiBox& box) {
    return "[" + std::to_string(int(box.min.x)) + "," + std::to_string(int(box.min.y)) + " " +
           std::to_string(int(box.Width())) + "x" + std::to_string(int(box.Height())) + "]";
}

void FitWindow(ScreenSize window) { platform::Pointer::SetWindow(window, platform::FitViewport(window, kDesignedShapes)); }

class ScreenCheck : public SceneTest {
protected:
    // The order of these three members matters: the video is built from the timing and the
    // services point at the video, and members are destroyed in reverse, so the video outlives the
    // services that refer to it.
    const services::HouseAdvertSettings timing{2, 6};
    services::HouseRewardedVideo video{timing, [] { return AdsManager::LiveScreen(); }, services::testing::EngineSeconds,
                                       services::HouseRewardedVideo::Delivery::AwaitEach};
    services::ScopedServices installed{services::OutsideServices{&video, nullptr, nullptr, nullptr}};

    // The screen as it stands: what a finger can reach is whole and apart.
    void CheckScreen(const std::string& screen) {
        SCOPED_TRACE(screen);
        const ScreenSize& size = platform::Pointer::Screen();
        const platform::World& world = engine.GetWorld();
        // Gathers the buttons that passed the cover and edge checks; the pair check below needs
        // the whole list, so it runs after the loop.
        std::vector<Placed> reachable;
        for (const Placed& placed : ButtonsOnScreen(world)) {
            const UiBox& box = placed.box;
            // Half a pixel of slack on each side absorbs rounding from the canvas scale.
            const bool inside = box.min.x >= -0.5f && box.min.y >= -0.5f && box.max.x <= float(size.width) + 0.5f &&
                                box.max.y <= float(size.height) + 0.5f;
            const platform::UiHit atCentre = platform::HitTestInterface(world, box.Centre());
            const bool own = platform::ControlAt(atCentre.element) == placed.button;
            // A centre that hits nothing at all, as when the button lies off the screen, goes on
            // to the edge check below, which reports it more clearly.
            if (!own && atCentre.element) {
                // Under a panel over it is hidden by design; anything else covers it by mistake.
                auto cover = PanelOf(atCentre.element.Get());
                // Skipped when the element on top belongs to a different panel from the button's.
                // If it belongs to the same panel, or to none, the button is covered and the test
                // fails.
                if (cover && cover != PanelOf(&placed.button->Object())) continue;
                ADD_FAILURE() << placed.id << " " << Describe(box) << " is covered by "
                              << atCentre.element->Name();
                continue;
            }
            EXPECT_TRUE(inside) << placed.id << " " << Describe(box) << " leaves the " << size.width << "x"
                                << size.height << " screen";
            // The corners of a button that leaves the screen would miss as well and report the
            // same fault again.
            if (!inside) continue;
            // Cut: a corner, just inside, reaches something else.
            const float inset = std::min({4.f, box.Width() / 4, box.Height() / 4});
            for (Vec2 corner : {Vec2{box.min.x + inset, box.min.y + inset}, Vec2{box.max.x - inset, box.min.y + inset},
                                Vec2{box.min.x + inset, box.max.y - inset}, Vec2{box.max.x - inset, box.max.y - inset}}) {
                const platform::UiHit hit = platform::HitTestInterface(world, corner);
                EXPECT_TRUE(platform::ControlAt(hit.element) == placed.button)
                    << placed.id << " " << Describe(box) << " is cut by "
                    << (hit.element ? hit.element->Name() : std::string("nothing"));
            }
            reachable.push_back(placed);
        }
        for (size_t i = 0; i < reachable.size(); ++i) {
            // Starting after i compares each pair once and never a button with itself.
            for (size_t j = i + 1; j < reachable.size(); ++j) {
                EXPECT_FALSE(Overlap(reachable[i].box, reachable[j].box))
                    << reachable[i].id << " " << Describe(reachable[i].box) << " overlaps " << reachable[j].id << " "
                    << Describe(reachable[j].box);
            }
        }
        // An empty screen would pass all the checks above, so at least one reachable button is
        // required.
        EXPECT_FALSE(reachable.empty()) << "nothing to press";
    }

    // Opens a screen by its button, checks it, and closes it by another.
    void Visit(const std::string& open, const std::string& close) {
        Tap(open);
        Frames(3);
        CheckScreen(open);
        // An empty name leaves the screen open for the next step of the test.
        if (!close.empty()) Tap(close);
        Frames(3);
    }

    void OpenPanelOfLevelBar(int32_t destroyed, const std::string& name, const std::string& close) {
        // Writes the count directly instead of playing for it; the frames that follow let the
        // scene notice it and open the panel. The full count brings the level-up panel, -1 the
        // game-over one.
        LevelBar::_instance->destroyedBlocks = destroyed;
        Frames(3);
        // Compares the whole list, so a second panel open at the same time fails too.
        ASSERT_EQ(Dump()["panels"], std::vector<std::string>{name});
        CheckScreen(name);
        Tap(close);
        Frames(3);
    }
};

class EveryScreenAtEveryShape : public ScreenCheck, public ::testing::WithParamInterface<Shape> {
protected:
    // The window is fitted before the test body opens its scene, so the first layout already has
    // the shape under test.
    void SetUp() override { FitWindow(GetParam().window); }
};

TEST_P(EveryScreenAtEveryShape, Menu) {
    Open("Menu");
    Frames(200);  // past the splash
    CheckScreen("menu");
    Visit("menu.upgrades", "upgrades.close");
    Visit("menu.boosts", "boosts.close");
    Visit("menu.quests", "quests.close");
    Visit("menu.balls", "balls.close");
    // The closing tap here is the next button, so the tutorial stays open. The following visit
    // taps next once more, checks what it finds and then closes the panel.
    Visit("menu.tutorial", "tutorial.next");
    Visit("tutorial.next", "tutorial.close");
    // Closing by the reset button leads to the reset question, which is checked in its turn and
    // then cancelled.
    Visit("menu.settings", "settings.reset");
    CheckScreen("reset");
    Tap("reset.cancel");
}

TEST_P(EveryScreenAtEveryShape, Game) {
    Open("Game");
    Frames(60);
    CheckScreen("hud");
    Visit("hud.pause", "pause.resume");
    Visit("hud.upgrades", "upgrades.close");
    Visit("hud.quests", "quests.close");
    Visit("hud.balls", "balls.close");
    Visit("hud.help", "tutorial.close");
    OpenPanelOfLevelBar(LevelBar::_instance->allBlocksToUpgrade, "levelUp", "levelup.close");
    OpenPanelOfLevelBar(-1, "gameOver", "gameover.playon");
    // The shop is left open because the advert is started from one of its buttons. The wait for
    // the load comes first, so that a video is there to show when the button is tapped.
    Visit("hud.boosts", "");
    Frames(services::testing::kLoadFrames);
    Tap("boosts.penta.get");
    Frames(30);
    // The shop stays in the list beneath the advert; its covered buttons are skipped by the panel
    // rule in CheckScreen.
    ASSERT_EQ(Dump()["panels"], (std::vector<std::string>{"advert", "boostShop"}));
    CheckScreen("advert");
}

TEST_P(EveryScreenAtEveryShape, FirstLaunch) {
    // Unlike the other tests, this one passes false to Open, and the tutorial is then expected on
    // the screen without a tap.
    Open("Game", false);
    Frames(10);
    CheckScreen("tutorial");
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryScreenAtEveryShape, ::testing::ValuesIn(Shapes()),
                         [](const auto& shape) { return std::string("w") + shape.param.name; });

// Where the game scene stands fitted to the screen: the camera, the floor,
// the shooter and the band under the floor.
struct Fit {
    float cameraSize, cameraY, floorY, shooterY, bandHeight;
};

Fit FitOf(const platform::World& world) {
    auto camera = platform::Camera2D::Main();
    // Measured on the screen and divided below by the screen height, so the figure is a share that
    // can be compared between windows.
    const float band = platform::InterfaceScreenBoxOf(*world.FindByName("BottomBand")).Height();
    return {camera->orthographicSize, camera->Object().WorldPosition().y,
            world.FindByName("Bottom Zone")->WorldPosition().y, Player::_instance->Object().WorldPosition().y,
            band / float(platform::Pointer::Screen().height)};
}

class LiveResize : public ScreenCheck {};

TEST_F(LiveResize, MidWaveWithTheUpgradePanelOpenKeepsTheWavePanelAndMoney) {
    FitWindow({540, 960});
    // Stored before the scene opens, so there is money for the upgrade bought below.
    store.SetString(SavedKeys::MONEY, "5000");
    Open("Game");
    Frames(600);
    Tap("hud.upgrades");
    Tap("upgrades.maxBallNum");
    // The snapshot is taken after the purchase, so the later comparison of the ball level shows
    // that the upgrade survived the new shape.
    const nlohmann::json before = Dump();
    ASSERT_EQ(before["panels"], std::vector<std::string>{"upgrades"});
    ASSERT_GT(before["blocks"].get<int>(), 0) << "mid-wave";
    const Fit phone = FitOf(engine.GetWorld());
    const double gameTime = engine.Clock().GameTime();
    // Keeps a reference to the old manager; a rebuilt scene would have a different one and fail
    // the comparison below.
    const platform::Ref<GameManager> manager = GameManager::_instance;

    FitWindow({1920, 1080});
    Frames(2);
    const nlohmann::json wide = Dump();
    EXPECT_EQ(wide["panels"], before["panels"]);
    EXPECT_EQ(wide["waveNum"], before["waveNum"]);
    EXPECT_EQ(wide["maxBallNumLevel"], before["maxBallNumLevel"]);
    // Money may grow while the frames run, so the text is not compared for equality; it must just
    // not become shorter.
    EXPECT_GE(wide["money"].get<std::string>().size(), before["money"].get<std::string>().size());
    EXPECT_EQ(GameManager::_instance, manager) << "the scene was not built again";
    // Two frames at 60 a second are about 0.0333 seconds of game time; a restarted or skipping
    // clock would miss this.
    EXPECT_NEAR(engine.Clock().GameTime() - gameTime, 2 / 60.0, 1e-6) << "the clock runs on as it did";
    const Fit column = FitOf(engine.GetWorld());
    // In this window the game keeps a column 648 wide and 1080 high, so the size follows from 648
    // / 1080 = 0.6 and not from the full 1920.
    EXPECT_FLOAT_EQ(column.cameraSize, WidthKeepingCameraSize(648.f / 1080.f));
    // Proves that the wide window did move the scene, without which the comparison after the
    // return would show nothing.
    EXPECT_NE(column.floorY, phone.floorY);
    CheckScreen("upgrades at 1920x1080");
    Tap("upgrades.close");
    CheckScreen("hud at 1920x1080");
    // Opened again so that the list of panels can equal the first snapshot.
    Tap("hud.upgrades");

    FitWindow({540, 960});
    Frames(2);
    EXPECT_EQ(Dump()["panels"], before["panels"]);
    EXPECT_EQ(Dump()["waveNum"], before["waveNum"]);
    const Fit again = FitOf(engine.GetWorld());
    // Back at the first shape the fit must match the first one: an adjustment added on top of the
    // last would leave a drift here.
    EXPECT_FLOAT_EQ(again.cameraSize, phone.cameraSize);
    EXPECT_FLOAT_EQ(again.cameraY, phone.cameraY);
    EXPECT_FLOAT_EQ(again.floorY, phone.floorY);
    EXPECT_FLOAT_EQ(again.shooterY, phone.shooterY);
    EXPECT_FLOAT_EQ(again.bandHeight, phone.bandHeight);
    CheckScreen("upgrades at 540x960 again");
}

TEST_F(LiveResize, TheMenuFitsItsButtonsToTheNewShape) {
    FitWindow({1080, 2400});
    Open("Menu");
    Frames(200);
    // The scene stays loaded through both changes, so the buttons must be laid out again from a
    // tall shape to a wide one and back to a tall one.
    FitWindow({1280, 800});
    Frames(2);
    CheckScreen("menu at 1280x800");
    FitWindow({1440, 3200});
    Frames(2);
    CheckScreen("menu at 1440x3200");
}

}  // namespace
}  // namespace volley::shell::testing
