#include "shell/scenes/menu_scene.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/game_api.h"
#include "engine/render/camera_2d.h"
#include "engine/render/line_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_button.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/picture_painter.h"
#include "rewards/boost_shop_controller.h"
#include "shell/field/game_templates.h"
#include "shell/look/hud_kit.h"
#include "shell/look/look.h"
#include "shell/look/settings_button.h"
#include "shell/scenes/key_commands.h"
#include "shell/scenes/menu_controller.h"
#include "shell/scenes/menu_scene_parts.h"
#include "shell/scenes/resolve_bug.h"
#include "shell/scenes/save_transfer_panels.h"
#include "shell/scenes/scene_sounds.h"
#include "shell/screen/screen_fitting.h"
#include "shell/screen/screen_refit.h"
#include "shooter/ball.h"
#include "widgets/sound_manager.h"

namespace volley::shell {
namespace {

using namespace platform;
namespace names = picture_names;

struct Decoration {
    std::string_view picture;
    Vec2 at;
    float size, turn;
    Color color;
};

// A shot in progress under the buttons, in the game's colours, solid so that
// they stay bright over the dark menu instead of a see-through tint; heights are
// from the bottom edge of the view, so every screen shape shows it whole.
constexpr std::array kBlocks{
    Decoration{names::kBlockSquare, {-1.95f, 1.75f}, 0.6f, -14, Color::FromBytes(76, 224, 138)},
    Decoration{names::kBlockTriangleEquilateral, {1.95f, 1.95f}, 0.66f, 8, Color::FromBytes(255, 228, 92)},
    Decoration{names::kBlockSquare, {2.3f, 0.8f}, 0.42f, 18, Color::FromBytes(255, 92, 122)},
    Decoration{names::kBlockTriangle, {-2.35f, 0.75f}, 0.4f, -20, Color::FromBytes(63, 200, 255)},
    Decoration{names::kShooter, {0, 0.62f}, 0.72f, -40, look::kShooter},
    // Balls on their way up from the shooter.
    Decoration{names::kBall, {0.72f, 1.2f}, 0.13f, 0, look::kBall},
    Decoration{names::kBall, {1.2f, 1.52f}, 0.13f, 0, look::kBall},
};
constexpr Vec2 kAimFrom{0.3f, 0.9f};
constexpr Vec2 kAimTo{1.72f, 1.85f};

// What of the field follows the screen's shape: the view's height, and what
// stands on its bottom edge.
struct FittedMenuField {
    Ref<Camera2D> camera;
    ObjectRef background;
    Ref<LineDrawer> aim;
    std::vector<ObjectRef> decorations;  // in the order of kBlocks
};

void FitMenuField(const FittedMenuField& fitted, ScreenSize screen) {
    const float size = WidthKeepingCameraSize(Camera2D::Aspect(screen));
    fitted.camera->orthographicSize = size;
    const float cover = std::max(2 * look::kHalfWidth * 16.f / 9.f, 2 * size) * 1.02f;
    fitted.background->SetLocalScale({cover, cover, 1});
    const Vec2 bottom{0, -size};
    fitted.aim->start = bottom + kAimFrom;
    fitted.aim->end = bottom + kAimTo;
    for (size_t i = 0; i < fitted.decorations.size(); ++i) {
        fitted.decorations[i]->SetLocalPosition({kBlocks[i].at.x, kBlocks[i].at.y - size, 0});
    }
}

void BuildField(World& world, const BallSkinTable& skins) {
    FittedMenuField fitted;
    ObjectRef holder = world.CreateObject("Main Camera");
    holder->SetTag("MainCamera");
    holder->SetLocalPosition({0, 0, -10});
    fitted.camera = holder->AddComponent<Camera2D>();
    fitted.camera->backgroundColor = look::kFieldBottom;

    fitted.background = world.CreateObject("Background");
    fitted.background->SetLocalPosition({0, 0, 5});
    Ref<SpriteRenderer> picture = fitted.background->AddComponent<SpriteRenderer>();
    picture->pictureName = names::kBackgroundDots;
    picture->sortingOrder = look::kBackground;

    // The shooter's aim, dotted, through the balls.
    ObjectRef aim = world.CreateObject("Aim");
    fitted.aim = aim->AddComponent<LineDrawer>();
    fitted.aim->width = 0.05f;
    fitted.aim->color = look::kGuideLine;
    fitted.aim->dashLength = 0.1f;
    fitted.aim->gapLength = 0.14f;
    fitted.aim->sortingOrder = look::kGuide;

    for (const Decoration& block : kBlocks) {
        ObjectRef object = world.CreateObject("Decoration");
        object->SetLocalRotation(block.turn);
        object->SetLocalScale({block.size, block.size, 1});
        Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
        sprite->pictureName = block.picture;
        sprite->color = block.color;
        sprite->sortingOrder = look::kBlocks;
        // The balls wear the skin picked in the ball shop, here as in the game.
        if (block.picture == names::kBall) object->AddComponent<ActiveSkinSprite>()->ballSkinSprites = skins;
        fitted.decorations.push_back(object);
    }
    FitMenuField(fitted, Pointer::Screen());
    RefitOnResize(world, [fitted](ScreenSize screen) { FitMenuField(fitted, screen); });
}

// The scene's controllers, on objects of their own; the builders wire them.
void BuildControllers(MenuSceneParts& parts) {
    World& world = parts.world;
    parts.menu = world.CreateObject("MenuController")->AddComponent<MenuController>();
    parts.menu->privacyPolicyLink = parts.content.privacyPolicyLink;
    parts.menu->makerPageLink = parts.content.makerPageLink;
    parts.menu->makerIosPageLink = parts.content.makerIosPageLink;
    parts.sound = world.CreateObject("SoundManager")->AddComponent<SoundManager>();
    world.Parts().Provide(parts.sound);
    parts.sound->spSound = names::kIconSoundOn;
    parts.sound->spNoSound = names::kIconSoundOff;
    parts.settings = world.CreateObject("SettingsButton")->AddComponent<SettingsButton>();
    parts.boostShop = world.CreateObject("BoostShop")->AddComponent<BoostShopController>();
    world.Parts().Provide(parts.boostShop);
    parts.saveTransfer = world.CreateObject("SaveTransfer")->AddComponent<SaveTransferPanels>();
}

}  // namespace

ObjectRef WithButtonId(ObjectRef button, std::string id) {
    button->SetName(id);
    return hud::WithId(button, std::move(id));
}

void BuildMenuScene(World& world, const GameContent& content) {
    BuildField(world, BallSkinsById(content));
    UiBuilder ui(world, Pictures::Installed());
    ObjectRef canvas = ui.Canvas("Menu Interface");
    MenuSceneParts parts{.world = world, .content = content, .ui = ui, .canvas = canvas};
    BuildControllers(parts);
    BuildMenuHome(parts);
    parts.panelArea = ui.Rect(canvas, UiPlace::Fill(), "Panels");
    BuildUpgradeScreen(parts);
    BuildRewardPanels(parts);
    BuildTutorialPages(parts);
    BuildSettingsPanel(parts);
    BuildSaveTransferPanels(parts);
    BuildResetDialog(parts);
    BuildLoadingPanel(parts);
    // A run opens on the splash; coming back from the game does not.
    if (Engine::Current().Scenes().ScenesBuilt() == 0) BuildSplash(parts);
    else parts.home->SetActive(true);
    // Now and then the buttons are put back on and a splash that failed to
    // go is taken off, whatever a stray path left behind.
    Ref<ResolveBug> restore = canvas->AddComponent<ResolveBug>();
    restore->a = parts.homeButtons;
    restore->c = parts.splash;
    canvas->AddComponent<KeyCommands>();
    HearSceneSounds(world, *parts.sound);
}

}  // namespace volley::shell
