/*
 * Checks how Camera2D converts between screen pixels and world units, and which camera counts as
 * the main one. The mapping tests place a camera, pick a screen shape and compare corners, centre
 * and a round trip with values worked out from the orthographic size. The main camera tests change
 * tags, activity and worlds, then ask again.
 */
#include <gtest/gtest.h>

#include "engine/render/camera_2d.h"
#include "support/engine_fixture.h"

namespace volley::platform {
namespace {

class CameraTest : public testing::EngineTest {
protected:
    Ref<Camera2D> MakeCamera(Vec3 position, std::string tag = "") {
        ObjectRef object = world().CreateObject("Camera");
        object->SetLocalPosition(position);
        // The tag is set before the camera is added, so the component joins an object that already
        // has it.
        object->SetTag(std::move(tag));
        return object->AddComponent<Camera2D>();
    }
};

struct ScreenCase {
    ScreenSize screen;
    // Half the height is 5 units, so this is 5 * width / height: 5 * 540 / 960 = 2.8125.
    float halfWidth;  // world units seen either side of the centre at size 5
};

void PrintTo(const ScreenCase& shape, std::ostream* out) { *out << shape.screen.width << "x" << shape.screen.height; }

class CameraScreens : public CameraTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraScreens, MapsCornersCentreAndBack) {
    const ScreenCase& shape = GetParam();
    Ref<Camera2D> camera = MakeCamera({0.5f, 1.f, -10});
    camera->orthographicSize = 5;
    const float w = float(shape.screen.width), h = float(shape.screen.height);

    // Screen y grows upwards here, so pixel (0, 0) is the bottom left corner: (-2.3125, -4) on the
    // 540 x 960 screen.
    const Vec2 bottomLeft = camera->ScreenToWorld({0, 0}, shape.screen);
    EXPECT_NEAR(bottomLeft.x, 0.5f - shape.halfWidth, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, 1.f - 5.f, 1e-4f);
    const Vec2 topRight = camera->ScreenToWorld({w, h}, shape.screen);
    EXPECT_NEAR(topRight.x, 0.5f + shape.halfWidth, 1e-4f);
    EXPECT_NEAR(topRight.y, 1.f + 5.f, 1e-4f);

    const Vec2 middle = camera->WorldToScreen({0.5f, 1.f}, shape.screen);
    EXPECT_NEAR(middle.x, w / 2, 1e-3f);
    EXPECT_NEAR(middle.y, h / 2, 1e-3f);
    const Vec2 back = camera->WorldToScreen(camera->ScreenToWorld({123, 456}, shape.screen), shape.screen);
    EXPECT_NEAR(back.x, 123, 1e-2f);
    EXPECT_NEAR(back.y, 456, 1e-2f);
    EXPECT_FLOAT_EQ(Camera2D::Aspect(shape.screen), w / h);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraScreens,
                         ::testing::Values(ScreenCase{{540, 960}, 2.8125f}, ScreenCase{{1080, 2340}, 540.f / 234.f},
                                           ScreenCase{{1200, 1920}, 3.125f}),
                         [](const auto& caseInfo) {
                             return std::to_string(caseInfo.param.screen.width) + "x" + std::to_string(caseInfo.param.screen.height);
                         });

// In a WorldView pixel rows grow downwards, unlike in WorldToScreen. At 20 pixels a unit, (1, 2)
// lies 20 right of and 40 above the centre (50, 100), at (70, 60).
TEST_F(CameraTest, DrawingViewPutsWorldYUpOnScreenYDown) {
    Ref<Camera2D> camera = MakeCamera({0, 0, -10});
    const WorldView view = camera->ViewFor({100, 200});
    EXPECT_FLOAT_EQ(view.pixelsPerUnit, 20);
    EXPECT_EQ(view.ToPixels(Vec2{0, 0}), (Vec2{50, 100}));
    EXPECT_EQ(view.ToPixels(Vec2{1, 2}), (Vec2{70, 60}));
}

TEST_F(CameraTest, UsesThePointerScreenByDefault) {
    Pointer::SetScreen({1080, 1920});
    Ref<Camera2D> camera = MakeCamera({0, 0, -10});
    EXPECT_NEAR(camera->ScreenToWorld({1080, 960}).x, 2.8125f, 1e-4f);
    // The screen size is shared by the whole process, so it is set to 540 x 960 again for the
    // tests that follow.
    Pointer::SetScreen({540, 960});
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndForgetsSwitchedOffOnes) {
    Ref<Camera2D> first = MakeCamera({});
    Ref<Camera2D> tagged = MakeCamera({}, "MainCamera");
    EXPECT_EQ(Camera2D::Main(), tagged);
    // The tagged camera wins over the older one only while it is active. Once it is off and the
    // other is destroyed, Main returns an empty handle.
    tagged->Object().SetActive(false);
    EXPECT_EQ(Camera2D::Main(), first);
    Destroy(first->ObjectHandle());
    Frames(1);
    EXPECT_FALSE(Camera2D::Main());
}

TEST_F(CameraTest, EachWorldHasItsOwnMainCamera) {
    Ref<Camera2D> here = MakeCamera({}, "MainCamera");
    Engine other;
    ObjectRef there = other.GetWorld().CreateObject("Camera");
    Ref<Camera2D> thereCamera = there->AddComponent<Camera2D>();
    EXPECT_EQ(Camera2D::Main(world()), here);
    EXPECT_EQ(Camera2D::Main(other.GetWorld()), thereCamera);
    // With no world given, Main looks in the engine made last, not in the fixture's.
    EXPECT_EQ(Camera2D::Main(), thereCamera) << "the running engine's world";
}

}  // namespace
}  // namespace volley::platform
