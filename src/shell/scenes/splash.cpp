/*
 * Builds the opening card on a canvas of its own: a full-screen backdrop, the logo, and a
 * LoadingScreen component that is handed the menu's home object. BuildSplash reads parts.home, so
 * that has to be filled in beforehand, and leaves the finished card in parts.splash.
 */
#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/render/picture_painter.h"
#include "shell/look/hud_kit.h"
#include "shell/look/look.h"
#include "shell/look/ui_pulse.h"
#include "shell/panels/loading_screen.h"
#include "shell/scenes/menu_scene_parts.h"

// The logo card a run opens on: the game's shapes round a ball in flight on
// the field's own navy, over everything until the menu is revealed.
namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr int kSplashOrder = 50;

// One size serves both sides, so each shape is laid out as a square around the point given.
void Shape(platform::UiBuilder& ui, ObjectRef parent, std::string_view picture, Vec2 at, float size, Color color,
           float turn) {
    Ref<platform::UiImage> image = hud::Decoration(ui, parent, UiPlace::Centre({size, size}, at), color, picture);
    image->Object().SetLocalRotation(turn);
}

// The emblem panel is the parent of the shapes, so their offsets count from its centre. The first
// square, 150 wide at x -90, spans -165 to -15 before its turn, inside the panel's half width of
// 220.
void BuildLogo(platform::UiBuilder& ui, ObjectRef splash) {
    ObjectRef logo = ui.Rect(splash, UiPlace::At({0.5f, 0.56f}, {}, {900, 900}), "Logo");
    Ref<platform::UiImage> glow = hud::Decoration(ui, logo, UiPlace::Centre({900, 900}, {0, 120}),
                                                  {0.45f, 0.8f, 1.f, 0.3f}, names::kGlow);
    glow->Object().AddComponent<UiPulse>();
    ObjectRef emblem = hud::Decoration(ui, logo, UiPlace::Centre({440, 440}, {0, 130}), hud::kCard, names::kPanel)
                           ->ObjectHandle();
    Shape(ui, emblem, names::kBlockSquare, {-90, 80}, 150, Color::FromBytes(255, 92, 122), 12);
    Shape(ui, emblem, names::kBlockTriangle, {95, 95}, 130, Color::FromBytes(63, 200, 255), -8);
    Shape(ui, emblem, names::kBlockSquareFaded, {60, -60}, 100, Color::FromBytes(255, 228, 92), -18);
    Shape(ui, emblem, names::kGlow, {-70, -95}, 150, look::kBallGlow, 0);
    // Shares its centre with the glow above: 70 against 150 leaves a halo of 40 units on each
    // side, so move the two together.
    Shape(ui, emblem, names::kBallShaded, {-70, -95}, 70, look::kBall, 0);
    hud::Label(ui, logo, "VOLLEY", UiPlace::Row(0, 90, 220), 200, Color::White())->Object().SetName("Name");
    hud::Label(ui, logo, "IDLE  BALL  BREAKER", UiPlace::Row(0, 20, 70), 44, hud::kMuted)->Object().SetName("Tagline");
}

}  // namespace

void BuildSplash(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    ObjectRef canvas = ui.Canvas("Splash Interface", kSplashOrder);
    ObjectRef splash = ui.Image(canvas, UiPlace::Fill(), Color::White(), names::kBackgroundGrid);
    splash->SetName("Splash");
    hud::NamePanel(splash, "splash");
    BuildLogo(ui, splash);
    Ref<LoadingScreen> screen = splash->AddComponent<LoadingScreen>();
    screen->game = parts.home;
    parts.splash = splash;
}

}  // namespace volley::shell
