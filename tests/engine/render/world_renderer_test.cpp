/*
 * Checks what the world renderer draws, mostly by reading pixels back from a small software
 * surface. The fixture hangs the renderer on its engine, so running a frame draws the scene, and
 * At then names the colour of a pixel. Other tests look at the draw order list, at how often text
 * is rendered, at the life of particle bursts and at the installed picture library. Expected
 * pixels follow from the fixture's scale: a world point (x, y) is at pixel (50 + 10x, 50 - 10y).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/render/line_drawer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/world_renderer.h"
#include "platform/render/picture_catalog.h"
#include "support/engine_fixture.h"

namespace volley::platform {
namespace {

struct DrawCase {
    const char* name;
    DrawKey first;
    DrawKey second;
};

void PrintTo(const DrawCase& drawCase, std::ostream* out) { *out << drawCase.name; }

class DrawKeyOrder : public ::testing::TestWithParam<DrawCase> {};

// Both directions are checked, because a sort needs a strict order in which two keys never each
// come before the other.
TEST_P(DrawKeyOrder, DrawsFirstBeforeSecond) {
    EXPECT_TRUE(DrawsBefore(GetParam().first, GetParam().second));
    EXPECT_FALSE(DrawsBefore(GetParam().second, GetParam().first));
}

// A key holds the sorting order, the depth and the order of making. In the first two cases the
// later fields point the other way, so a key that compared them too early would fail.
INSTANTIATE_TEST_SUITE_P(
    Keys, DrawKeyOrder,
    ::testing::Values(DrawCase{"LowerSortingOrderFirstWhateverTheDepth", {-1, -5, 9}, {0, 5, 1}},
                      DrawCase{"FartherGreaterZFirst", {0, 1, 9}, {0, 0, 1}},
                      DrawCase{"SameOrderAndDepthMadeFirst", {0, 0, 1}, {0, 0, 2}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The engine and a 100 x 100 software target with a camera of size 5 at the
// origin: 10 pixels a world unit, the world origin at pixel (50, 50).
class WorldDrawing : public testing::EngineTest {
protected:
    WorldDrawing() {
        ObjectRef cameraObject = world().CreateObject("Camera");
        cameraObject->SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera2D>();
        camera->backgroundColor = Color::FromBytes(0, 0, 40);
        engine.SetRenderer(&renderer);
    }
    // The renderer is destroyed before the base class's engine, so the engine must drop its
    // pointer first.
    ~WorldDrawing() override { engine.SetRenderer(nullptr); }

    // Four pixels wide and two high: red on the left half, blue on the right.
    static Picture HalvesPicture() {
        SurfacePtr pixels = MakeRgbaSurface(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                // Rows are pitch bytes apart, which may be more than width * 4, so the row start
                // must not be worked out from the width.
                Uint8* p = static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
                p[0] = x < 2 ? 255 : 0, p[1] = 0, p[2] = x < 2 ? 0 : 255, p[3] = 255;
            }
        return Picture("halves", std::move(pixels));
    }

    Ref<SpriteRenderer> AddSprite(Vec3 position, int sortingOrder = 0, std::string name = "Sprite") {
        ObjectRef object = world().CreateObject(std::move(name));
        object->SetLocalPosition(position);
        Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
        // The sprite keeps a plain pointer, so the picture has to be the fixture's member and not
        // a temporary.
        sprite->picture = &halves;
        sprite->sortingOrder = sortingOrder;
        return sprite;
    }

    // World text at the origin, fontSize world units high.
    Ref<TextMesh> AddText(std::string shown, float fontSize) {
        Ref<TextMesh> text = world().CreateObject("Label")->AddComponent<TextMesh>();
        text->text = std::move(shown);
        text->fontSize = fontSize;
        return text;
    }

    // Red, blue or the background: which one the pixel shows.
    char At(int x, int y) const {
        // Valid after a frame has been drawn. The limits leave a little room for rounding, while a
        // strongly blended edge pixel gives '?', so tests probe a few pixels inside an edge.
        const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
        if (p[0] > 200 && p[2] < 60) return 'R';
        if (p[2] > 200 && p[0] < 60) return 'B';
        if (p[0] < 10 && p[1] < 10 && std::abs(p[2] - 40) < 10) return '.';
        return '?';
    }

    std::vector<std::string> NamesInDrawOrder() {
        std::vector<std::string> names;
        for (const auto& drawable : WorldRenderer::InDrawOrder(engine.GetWorld())) names.push_back(drawable->Object().Name());
        return names;
    }

    Picture halves = HalvesPicture();
    // The order of these members matters: the device draws to the target and the renderer uses the
    // device, so each is made after what it needs and destroyed before it.
    SurfacePtr target = MakeRgbaSurface(100, 100);
    RenderDevice device = RenderDevice::ForSurface(target.get());
    WorldRenderer renderer{device};
    Ref<Camera2D> camera;
};

TEST_F(WorldDrawing, OrdersBySortingOrderDepthAndMaking) {
    AddSprite({0, 0, 0}, 0, "A");
    AddSprite({0, 0, 0}, -1, "Back");
    AddSprite({0, 0, 1}, 0, "Far");
    ObjectRef a2 = AddSprite({0, 0, 0}, 0, "A2")->ObjectHandle();
    AddSprite({0, 0, 0}, 0, "Off")->SetEnabled(false);
    AddSprite({0, 0, 0}, 0, "Hidden")->Object().SetActive(false);
    ObjectRef clone = Instantiate(a2);
    clone->SetName("A2 copy");
    // Back has the lower sorting order and Far the greater z. The rest tie on both and follow the
    // order of making, with the clone last. The disabled sprite and the one on an inactive object
    // are left out.
    EXPECT_THAT(NamesInDrawOrder(), ::testing::ElementsAre("Back", "Far", "A", "A2", "A2 copy"));
}

TEST_F(WorldDrawing, SpriteIsOneUnitHighAndAsWideAsItsPictureTimesScale) {
    Ref<SpriteRenderer> sprite = AddSprite({0, 2, 0});
    sprite->Object().SetLocalScale({3, 2, 1});
    // The picture is twice as wide as high, so unscaled it is 2 x 1 units, and the scale (3, 2)
    // makes that 6 x 2.
    EXPECT_EQ(sprite->WorldSize(), (Vec2{6, 2}));
    Frames(1);
    // 60 x 20 pixels centred 20 pixels above the middle: y up in the world.
    EXPECT_EQ(At(22, 30), 'R');
    EXPECT_EQ(At(78, 30), 'B');
    EXPECT_EQ(At(50, 50), '.');
    EXPECT_EQ(At(15, 30), '.');
}

TEST_F(WorldDrawing, ShownHeightsKeepTheWorldBetweenThemAndFillTheRestPlain) {
    // With 10 pixels a unit and row 50 at y = 0, the height 3 is row 50 - 30 = 20 and the height
    // -2 is row 50 + 20 = 70.
    camera->shownHeights = Camera2D::HeightSpan{-2, 3};  // pixel rows 20 to 70
    camera->outsideColor = Color::FromBytes(0, 200, 0);
    Ref<SpriteRenderer> sprite = AddSprite({0, 0, 0});
    sprite->Object().SetLocalScale({2, 10, 1});  // pixels 30 to 70 across, the whole height
    Frames(1);
    EXPECT_EQ(At(35, 21), 'R');
    EXPECT_EQ(At(65, 68), 'B');
    // Column 35 lies on the sprite, which reaches over the full height, so the plain colour has to
    // cover it too. Rows 19 and 71 are just beyond the two limits. At has no letter for green, so
    // the bytes are read directly.
    for (int y : {5, 19, 71, 95}) {
        const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + 35 * 4;
        EXPECT_TRUE(p[0] < 10 && p[1] > 190 && p[2] < 10) << "row " << y << " shows the outside colour";
    }
    EXPECT_EQ(At(5, 50), '.') << "beside the sprite, the background colour";
}

// Both sprites have the size of the unflipped one, with centres at rows 30 and 70. Blue on the
// left shows that flipX and a negative x scale mirror the picture alike.
TEST_F(WorldDrawing, FlipsMirrorAndNegativeScaleAgrees) {
    Ref<SpriteRenderer> flipped = AddSprite({0, 2, 0});
    flipped->Object().SetLocalScale({3, 2, 1});
    flipped->flipX = true;
    Ref<SpriteRenderer> negative = AddSprite({0, -2, 0});
    negative->Object().SetLocalScale({-3, 2, 1});
    Frames(1);
    EXPECT_EQ(At(22, 30), 'B');
    EXPECT_EQ(At(78, 30), 'R');
    EXPECT_EQ(At(22, 70), 'B');
    EXPECT_EQ(At(78, 70), 'R');
}

TEST_F(WorldDrawing, RotationTurnsCounterClockwise) {
    Ref<SpriteRenderer> sprite = AddSprite({0, 0, 0});
    sprite->Object().SetLocalScale({3, 2, 1});
    sprite->Object().SetLocalRotation(90);
    Frames(1);
    // The red left half now points down the screen.
    EXPECT_EQ(At(50, 78), 'R');
    EXPECT_EQ(At(50, 22), 'B');
}

TEST_F(WorldDrawing, MovingBodiesAndTheirChildrenDrawWhereThePoseSourceSays) {
    Ref<SpriteRenderer> body = AddSprite({0, 0, 0});
    Ref<SpriteRenderer> child = AddSprite({0, 3, 0});
    child->Object().SetParent(body->ObjectHandle());
    const ObjectRef bodyObject = body->ObjectHandle();
    float seenInterpolation = -1;
    // A pose replaces the object's own place for drawing; with nullopt the object is drawn where
    // its transform, under its parent, puts it. The body's transform stays at the origin, which is
    // why the middle must be empty.
    renderer.SetPoseSource([&](const GameObject& object, float interpolation) -> std::optional<BodyPose> {
        seenInterpolation = interpolation;
        if (object.Handle() == bodyObject) return BodyPose{{-3, 0}, 0};
        return std::nullopt;
    });
    Frames(1);
    // Centred at x = -3, which is column 20, the sprite covers columns 10 to 30 and its blue half
    // starts at 20. The child sits 3 units higher, at row 20.
    EXPECT_EQ(At(25, 50), 'B') << "the body drawn at x = -3";
    EXPECT_EQ(At(25, 20), 'B') << "its child carried along";
    EXPECT_EQ(At(50, 50), '.');
    EXPECT_FLOAT_EQ(seenInterpolation, engine.Clock().Interpolation());
}

TEST_F(WorldDrawing, WithoutACameraOnlyTheBackgroundIsDrawn) {
    AddSprite({0, 0, 0});
    camera->Object().SetActive(false);
    Frames(1);
    const auto* p = static_cast<const Uint8*>(target->pixels) + 50 * target->pitch + 50 * 4;
    const Color expected = WorldRenderer::kNoCameraBackground;
    // Compared with a margin of 2 because the colour's fractions are rounded to bytes.
    EXPECT_NEAR(p[2], expected.b * 255, 2);
    EXPECT_NEAR(p[0], expected.r * 255, 2);
}

// A block's hit pulse swings its hit points' size for a few frames while the
// number counts down: the image is drawn scaled and the font opens at no new
// size; a size that holds is rendered sharp at it.
TEST_F(WorldDrawing, ASwingingTextKeepsItsRenderedSizeUntilANewSizeHolds) {
    Ref<TextMesh> text = AddText("600", 2);
    ObjectRef label = text->ObjectHandle();
    Frames(1);
    ASSERT_EQ(text->RenderedSize(), 20);
    const std::size_t sizes = device.Text().OpenSizes();
    for (int frame = 0; frame < 12; ++frame) {
        // Repeats 1, 0.95, 0.9 and 0.85, which would ask for sizes 20, 19, 18 and 17. Each lasts a
        // single frame, so none of them settles.
        const float squeeze = 1.f - 0.05f * float(frame % 4);
        label->SetLocalScale({squeeze, squeeze, 1});
        text->text = std::to_string(599 - frame);
        Frames(1);
    }
    EXPECT_EQ(text->RenderedSize(), 20);
    EXPECT_EQ(device.Text().OpenSizes(), sizes) << "the swing opens no font sizes";

    label->SetLocalScale({1.5f, 1.5f, 1});
    Frames(1);
    EXPECT_EQ(text->RenderedSize(), 20) << "one frame at a new size is not yet a new size";
    // The settle time is cut to whole frames, so two more are added to be surely past it. Then 2
    // units * 1.5 * 10 pixels give size 30.
    Frames(int(TextMesh::kSettleSeconds * 60) + 2);
    EXPECT_EQ(text->RenderedSize(), 30) << "it held: rendered sharp at it";
}

TEST_F(WorldDrawing, TextIsRenderedAgainOnlyWhenItChanges) {
    Ref<TextMesh> text = AddText("12", 2);
    ObjectRef label = text->ObjectHandle();
    Frames(3);
    EXPECT_EQ(device.Text().RenderCount(), 1);
    EXPECT_EQ(text->PixelSize(camera->ViewFor({100, 100})), 20);
    text->color = Color::Orange();
    Frames(1);
    EXPECT_EQ(device.Text().RenderCount(), 1) << "colour is applied when drawing";
    text->text = "11";
    // Two frames but one more render: the first draws the new text and the second reuses its
    // image.
    Frames(2);
    EXPECT_EQ(device.Text().RenderCount(), 2);
    Instantiate(label);
    Frames(1);
    EXPECT_EQ(device.Text().RenderCount(), 3) << "a copy renders its own image once";
}

TEST_F(WorldDrawing, DashedLineLeavesGaps) {
    ObjectRef guide = world().CreateObject("Guide");
    Ref<LineDrawer> line = guide->AddComponent<LineDrawer>();
    line->start = {-4, 0};
    line->end = {4, 0};
    line->width = 0.6f;
    line->color = {1, 0, 0, 1};
    line->dashLength = 1;
    line->gapLength = 1;
    Frames(1);
    // The line starts at column 10, and its dashes and gaps are 10 pixels long: dash 10 to 20, gap
    // 20 to 30, dash 30 to 40.
    EXPECT_EQ(At(15, 50), 'R');
    EXPECT_EQ(At(25, 50), '.');
    EXPECT_EQ(At(35, 50), 'R');
    // A dash begins at column 50, so it is the width that leaves this pixel empty: 0.6 units are 6
    // pixels, rows 47 to 53.
    EXPECT_EQ(At(50, 45), '.') << "no wider than its width";
}

TEST_F(WorldDrawing, BurstFadesOutAndRemovesItsObject) {
    ObjectRef sparks = world().CreateObject("Sparks");
    Ref<ParticleEffect> effect = sparks->AddComponent<ParticleEffect>();
    EXPECT_EQ(effect->LiveParticles(), 12u) << "the default burst, played on enable";
    // The burst is already playing when this is set, so the flag has to be looked at when the
    // sparks end, not when they start.
    effect->removeWhenDone = true;
    Frames(10);
    EXPECT_TRUE(sparks) << "half a second of sparks";
    Frames(30);
    EXPECT_FALSE(sparks);
}

TEST_F(WorldDrawing, ACopiedEffectStartsItsOwnBurst) {
    ObjectRef holder = world().TemplateRoot();
    ObjectRef sparks = world().CreateObject("Sparks", holder);
    Ref<ParticleEffect> effect = sparks->AddComponent<ParticleEffect>();
    effect->burstCount = 5;
    EXPECT_FALSE(effect->IsPlaying()) << "templates stay switched off";
    // The copy is made outside the template root, so it is switched on and plays at once, with the
    // burst count set on the template.
    ObjectRef copy = Instantiate(sparks);
    EXPECT_EQ(copy->GetComponent<ParticleEffect>()->LiveParticles(), 5u);
    // Moves the template's own effect on by a second; the copy must keep its sparks, since the two
    // share no particles.
    effect->Advance(1);
    EXPECT_EQ(copy->GetComponent<ParticleEffect>()->LiveParticles(), 5u);
}

TEST(Pictures, FindByNameOnlyWhileALibraryIsInstalled) {
    EXPECT_EQ(Pictures::Find("glow"), nullptr);
    // Declared outside the inner block so that it outlives the installation, which ends with that
    // block. Find hands out the library's own picture, not a copy.
    PictureLibrary library;
    library.Add(Picture("glow", MakeRgbaSurface(2, 2)));
    {
        ScopedPictures installed(library);
        EXPECT_EQ(Pictures::Find("glow"), library.Find("glow"));
        EXPECT_EQ(Pictures::Find("missing"), nullptr);
    }
    EXPECT_EQ(Pictures::Find("glow"), nullptr);
}

}  // namespace
}  // namespace volley::platform
