/*
 * Builds the title screen in the world it is given and keeps no state of its own between calls.
 * The field comes first: a camera sized to the screen, a background scaled to cover the view, a
 * dotted line and the sprites of a constant table. A canvas with two texts and one button follows.
 * After that the only link to the rest of the game is the button's callback, which loads the scene
 * "Game".
 */
#include "shell/menu_scene.h"

#include <algorithm>
#include <array>

#include "platform/engine/game_api.h"
#include "platform/render/camera_2d.h"
#include "platform/render/line_drawer.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/picture_painter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "shell/look.h"
#include "shell/screen_fitting.h"

namespace volley::shell {
namespace {

using namespace platform;
namespace names = picture_names;

constexpr Color kPlayColor = Color::FromBytes(46, 204, 113);
constexpr Color kTagline{0.75f, 0.82f, 1.f, 0.75f};

struct Decoration {
    std::string_view picture;
    Vec2 at;
    // One size serves both axes of the scale, so a picture keeps its proportions.
    float size, turn;
    Color color;
};

// A few blocks resting around the title, in the game's colours.
constexpr std::array kBlocks{
    Decoration{names::kBlockSquareFaded, {-1.9f, 2.9f}, 0.8f, 12, Color::FromBytes(255, 92, 122)},
    Decoration{names::kBlockTriangleFaded, {1.95f, 3.3f}, 0.7f, -20, Color::FromBytes(63, 200, 255)},
    Decoration{names::kBlockTriangleEquilateralFaded, {2.1f, -2.2f}, 0.75f, 8, Color::FromBytes(255, 228, 92)},
    Decoration{names::kBlockSquareFaded, {-2.0f, -2.7f}, 0.6f, -14, Color::FromBytes(76, 224, 138)},
    Decoration{names::kShooter, {0, -3.3f}, 0.85f, -24, look::kShooter},
    // Balls on their way up from the shooter.
    Decoration{names::kBall, {0.55f, -2.3f}, 0.15f, 0, look::kBall},
    Decoration{names::kBall, {0.95f, -1.55f}, 0.15f, 0, look::kBall},
};

void BuildField(World& world) {
    // Worked out once, from the screen's aspect at the moment the scene is built; both the camera
    // and the background scale below depend on it.
    const float size = WidthKeepingCameraSize(Camera2D::Aspect(Pointer::Screen()));
    ObjectRef holder = world.CreateObject("Main Camera");
    holder->SetTag("MainCamera");
    holder->SetLocalPosition({0, 0, -10});
    Ref<Camera2D> camera = holder->AddComponent<Camera2D>();
    camera->orthographicSize = size;
    camera->backgroundColor = look::kFieldBottom;

    ObjectRef bg = world.CreateObject("Background");
    bg->SetLocalPosition({0, 0, 5});
    // The larger of two needs, plus 2% to spare: the field's width stretched by 16:9, or the
    // height the camera sees. With a size of 6 the second is 12, and if that wins the scale is
    // 12.24.
    const float cover = std::max(2 * look::kHalfWidth * 16.f / 9.f, 2 * size) * 1.02f;
    bg->SetLocalScale({cover, cover, 1});
    Ref<SpriteRenderer> picture = bg->AddComponent<SpriteRenderer>();
    picture->pictureName = names::kBackgroundDots;
    picture->sortingOrder = look::kBackground;

    // The shooter's aim, dotted, through the balls.
    ObjectRef aim = world.CreateObject("Aim");
    Ref<LineDrawer> dots = aim->AddComponent<LineDrawer>();
    // The two balls of kBlocks sit on this line: at x 0.55 it passes y -2.28 and the ball is at
    // -2.3. Move the ends and the balls together.
    dots->start = {0.3f, -2.75f};
    dots->end = {1.5f, -0.5f};
    dots->width = 0.05f;
    dots->color = look::kGuideLine;
    dots->dashLength = 0.1f;
    dots->gapLength = 0.14f;
    dots->sortingOrder = look::kGuide;

    for (const Decoration& block : kBlocks) {
        ObjectRef object = world.CreateObject("Decoration");
        object->SetLocalPosition({block.at.x, block.at.y, 0});
        object->SetLocalRotation(block.turn);
        object->SetLocalScale({block.size, block.size, 1});
        Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
        sprite->pictureName = block.picture;
        sprite->color = block.color;
        sprite->sortingOrder = look::kBlocks;
    }
}

void BuildTitle(World& world) {
    UiBuilder ui(world, Pictures::Installed());
    ObjectRef canvas = ui.Canvas("Menu Interface");
    ui.Text(canvas, "VOLLEY", UiPlace::Centre({960, 260}, {0, 330}), 220, Color::White())->SetName("Title");
    // The escapes are the UTF-8 bytes of a middle dot. The spaces after them matter to the
    // compiler too: a hex escape swallows the hex digits that follow, so the B of BOUNCE must not
    // touch it.
    ui.Text(canvas, "AIM  \xC2\xB7  BOUNCE  \xC2\xB7  BREAK", UiPlace::Centre({900, 80}, {0, 170}), 46, kTagline)
        ->SetName("Tagline");
    // The callback captures nothing, so it does not depend on the lifetime of the objects built
    // here.
    ObjectRef play = ui.Button(canvas, UiPlace::Centre({620, 220}, {0, -160}), kPlayColor,
                               [] { Scenes::LoadNow("Game"); });
    play->SetName("Play");
    play->GetComponent<UiButton>()->id = "menu.play";
    ui.Text(play, "PLAY", UiPlace::Fill(30), 120, Color::White())->SetName("Caption");
}

}  // namespace

void BuildMenuScene(World& world) {
    BuildField(world);
    BuildTitle(world);
}

}  // namespace volley::shell
