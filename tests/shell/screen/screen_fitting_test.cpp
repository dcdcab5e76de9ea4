/*
 * Checks how the camera and the placed objects fit themselves to the shape of the screen. The
 * first tests call the band tables and the weight function directly. The fixture then builds a
 * small scene on a given screen and runs one real frame, after which the tests read the camera
 * size and the object positions. The screen lives in static state of Pointer, so it has to be set
 * before the scene is built and is cleared when the fixture goes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera_2d.h"
#include "platform/input/pointer_state.h"
#include "shell/screen/camera_scaler.h"
#include "shell/screen/lerpos.h"
#include "shell/screen/screen_fitting.h"

namespace volley::shell {
namespace {

using platform::ScreenSize;
using platform::Vec3;

struct BandCase {
    float aspect;
    // Empty means that the table has no band for this aspect.
    std::optional<HeightRange> player, bottom, top;
};

// The aspect is height over width. A limit counts with the band below it: 1.67 gives the same
// heights as 1.5, and 2.0 the same as 1.9. The top table ends at 2.06, the other two at 2.2, which
// is why 2.1 has a player and a bottom band but no top one.
TEST(ScreenBands, EachTableHasItsRowsAndLimitsBelongToTheBandBelow) {
    const BandCase cases[] = {
        {1.5f, HeightRange{-2.5f, -2.45f}, HeightRange{-3.5f, -3.15f}, HeightRange{3.6f, 4.6f}},
        {1.67f, HeightRange{-2.5f, -2.45f}, HeightRange{-3.5f, -3.15f}, HeightRange{3.6f, 4.6f}},
        {1.7f, HeightRange{-2.75f, -2.7f}, HeightRange{-4.f, -3.8f}, HeightRange{3.15f, 4.6f}},
        {1.78f, HeightRange{-2.75f, -2.7f}, HeightRange{-4.f, -3.8f}, HeightRange{3.15f, 4.6f}},
        {1.9f, HeightRange{-3.35f, -3.2f}, HeightRange{-4.6f, -4.2f}, HeightRange{3.15f, 4.45f}},
        {2.0f, HeightRange{-3.35f, -3.2f}, HeightRange{-4.6f, -4.2f}, HeightRange{3.15f, 4.45f}},
        {2.06f, HeightRange{-3.35f, -3.25f}, HeightRange{-4.f, -4.2f}, HeightRange{3.5f, 4.57f}},
        {2.1f, HeightRange{-3.35f, -3.25f}, HeightRange{-4.f, -4.2f}, std::nullopt},
        {2.2f, HeightRange{-3.35f, -3.25f}, HeightRange{-4.f, -4.2f}, std::nullopt},
        {2.3f, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const BandCase& c : cases) {
        EXPECT_EQ(PlayerHeightBand(c.aspect), c.player) << c.aspect;
        EXPECT_EQ(BottomHeightBand(c.aspect), c.bottom) << c.aspect;
        EXPECT_EQ(TopHeightBand(c.aspect), c.top) << c.aspect;
    }
}

TEST(ScreenBands, PlacementWeightGrowsWithTheViewBetweenItsClamps) {
    EXPECT_FLOAT_EQ(PlacementWeight(4.5f), 0);
    EXPECT_FLOAT_EQ(PlacementWeight(4.65f), 0);
    // (5 - 4.65) * 1.5 = 0.525. A size of 6 would give 2.025 and is held at 1; 4.5 would give less
    // than 0 and is held at 0.
    EXPECT_NEAR(PlacementWeight(5.f), 0.525f, 1e-5f);
    EXPECT_FLOAT_EQ(PlacementWeight(6.f), 1);
    EXPECT_FLOAT_EQ(PlacedHeight({-2.75f, -2.7f}, 0.5f), -2.725f);
}

// A scene with the main camera and one object of each placement kind, on a
// given screen; the scene's own heights are 10 and 20.
class ScreenFittingTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::Ref<platform::Camera2D> camera;
    platform::Ref<CameraScaler> scaler;

    // The screen is static and outlives the fixture, so it is reset here to keep it from leaking
    // into the next test.
    ~ScreenFittingTest() override { platform::Pointer::SetScreen({}); }

    void Build(ScreenSize screen, Vec3 cameraAt = {0, 0, -10}) {
        platform::Pointer::SetScreen(screen);
        platform::World& world = engine.GetWorld();
        world.BeginBuild();
        platform::ObjectRef holder = world.CreateObject("Main Camera");
        holder->SetTag("MainCamera");
        holder->SetLocalPosition(cameraAt);
        camera = holder->AddComponent<platform::Camera2D>();
        scaler = holder->AddComponent<CameraScaler>();
        Place<Lerpos>("plain");
        Place<PlayerLerpos>("shooter");
        Place<LerposBottom>("bottom");
        Place<LerposTop>("top");
        world.EndBuild();
    }
    template <class Kind>
    void Place(const char* name) {
        platform::ObjectRef object = engine.GetWorld().CreateObject(name);
        // Starts off centre and away from depth 0, so the later checks of x and z show that the
        // placement moved it.
        object->SetLocalPosition({1.5f, 0, 3});
        platform::Ref<Kind> placement = object->template AddComponent<Kind>();
        placement->min = 10;
        placement->max = 20;
    }
    Vec3 PlacedAt(const char* name) { return engine.GetWorld().FindByName(name)->WorldPosition(); }
};

struct PlacementCase {
    ScreenSize screen;
    float cameraSize, shooter, bottom, top;
};

TEST_F(ScreenFittingTest, ObjectsGoToTheirBandsHeightsOnceTheFirstFrameEnds) {
    const float weight1920 = (5.f - 4.65f) * 1.5f;
    // The camera size is 2.8125 times height over width: 1.6 gives 4.5, below 4.65, so the weight
    // is 0 and the objects take the low end of their bands. At 1920 high the size is 5 and the
    // shooter stands at -2.75 + 0.05 * 0.525 = -2.72375. The two tallest screens have sizes above
    // 6, so the weight is 1 and the far end is taken.
    const PlacementCase cases[] = {
        {{1080, 1920}, 5.f, -2.75f + 0.05f * weight1920, -4.f + 0.2f * weight1920, 3.15f + 1.45f * weight1920},
        {{1200, 1920}, 4.5f, -2.5f, -3.5f, 3.6f},
        // Beyond 2.06 the top object keeps the scene's heights; the view is tall, so max.
        {{1080, 2340}, 2.8125f * 2340.f / 1080.f, -3.25f, -4.2f, 20},
        {{1080, 2400}, 2.8125f * 2400.f / 1080.f, 20, 20, 20},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        // All passes share one world; without this, the lookup by name could find an object from
        // the pass before.
        engine.GetWorld().ClearScene();
        Build(c.screen);
        engine.RunFrame(1.0 / 60);
        EXPECT_NEAR(camera->orthographicSize, c.cameraSize, 1e-4f);
        EXPECT_NEAR(PlacedAt("shooter").y, c.shooter, 1e-4f);
        EXPECT_NEAR(PlacedAt("bottom").y, c.bottom, 1e-4f);
        EXPECT_NEAR(PlacedAt("top").y, c.top, 1e-4f);
        const float plainWeight = PlacementWeight(c.cameraSize);
        // The plain kind uses no band, just the scene's 10 and 20: at size 5 it stands at 10 + 10
        // * 0.525 = 15.25.
        EXPECT_NEAR(PlacedAt("plain").y, 10 + 10 * plainWeight, 1e-4f);
        // Centred across, at depth 0.
        EXPECT_EQ(PlacedAt("shooter").x, 0);
        EXPECT_EQ(PlacedAt("shooter").z, 0);
    }
}

struct CameraCase {
    bool maintainWidth;
    int32_t adaptPosition;
    Vec3 expected;
};

// With the width kept, 1 holds the top edge: 2 - 0.625 + 5.625 = 7, the same as 2 + 5 in the
// design. -1 holds the bottom edge at -3. With the height kept, 1 holds the right edge, 1.3125 +
// 2.5 = 3.8125, and -1 the left.
TEST_F(ScreenFittingTest, TheCameraKeepsTheChosenEdgeInPlace) {
    // a = 2.0: keeping the width makes the view 5.625 high on each side.
    const CameraCase cases[] = {
        {true, 0, {1, 2, -10}},
        {true, 1, {1, 2 - 0.625f, -10}},
        {true, -1, {1, 2 + 0.625f, -10}},
        // Keeping the height of 5: half the width is 2.5, 0.3125 short of the design.
        {false, 1, {1 + 0.3125f, 2, -10}},
        {false, -1, {1 - 0.3125f, 2, -10}},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.maintainWidth) + " " + std::to_string(c.adaptPosition));
        engine.GetWorld().ClearScene();
        Build({1080, 2160}, {1, 2, -10});
        // Set after the build but before the first frame, in which the scaler does its work.
        scaler->maintainWidth = c.maintainWidth;
        scaler->adaptPosition = c.adaptPosition;
        scaler->defaultWidth = 99;  // the designed width wins whatever the scene says
        engine.RunFrame(1.0 / 60);
        EXPECT_NEAR(camera->orthographicSize, c.maintainWidth ? 5.625f : 5.f, 1e-5f);
        const Vec3 at = camera->Object().WorldPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
        EXPECT_FLOAT_EQ(scaler->defaultWidth, 2.8125f);
        // Holds where the scene put the camera, not where the scaler moved it.
        EXPECT_EQ(scaler->CameraPos, (Vec3{1, 2, -10}));
    }
}

}  // namespace
}  // namespace volley::shell
