#include <algorithm>
#include <string>

#include "battlefield/block.h"
#include "battlefield/game_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/line_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/world.h"
#include "platform/render/picture_painter.h"
#include "shell/field/boss_maps.h"
#include "shell/field/game_templates.h"
#include "shell/look/look.h"
#include "shell/look/pulse.h"
#include "shell/scenes/game_scene_parts.h"
#include "shell/screen/camera_scaler.h"
#include "shell/screen/field_layout.h"
#include "shell/screen/lerpos.h"
#include "shell/screen/screen_refit.h"
#include "shooter/player.h"
#include "shooter/shooter_sprite_controller.h"

// The playfield of the game scene: the fitted camera, the background, the
// walls the balls bounce in, the bottom zone where balls and lost blocks
// leave, the shooter with its muzzle, aiming guide and danger marks, and
// every template the game clones, wired into GameManager and Player.
namespace volley::shell {
namespace {

using namespace platform;
namespace names = picture_names;

constexpr float kWallWidth = 0.08f;
constexpr float kShooterScale = 0.72f;
constexpr float kMuzzleHeight = 0.42f;  // above the shooter's centre, in its own units
constexpr float kGuideLength = 4.2f;    // world units
constexpr float kBgGray = 0.3137255f;   // the background's tint, as its cross-fade leaves it
constexpr Color kFloorColor{0.55f, 0.72f, 1.f, 0.3f};
constexpr Color kDangerMark{1.f, 0.3f, 0.38f, 0.9f};

ObjectRef MakeLine(World& world, std::string name, ObjectRef parent, Vec2 from, Vec2 to, float width, Color color,
                   int layer, bool worldSpace = false) {
    ObjectRef object = world.CreateObject(std::move(name), parent);
    Ref<LineDrawer> line = object->AddComponent<LineDrawer>();
    line->useWorldSpace = worldSpace;
    line->start = from;
    line->end = to;
    line->width = width;
    line->color = color;
    line->sortingOrder = layer;
    return object;
}

void AddWallBody(World& world, std::string name, Vec2 centre, Vec2 size) {
    ObjectRef wall = world.CreateObject(std::move(name));
    wall->SetLocalPosition({centre.x, centre.y, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize(size);
}

// What follows the screen's shape once built, besides the camera's size and
// the placed floor and shooter, which fit themselves.
struct FittedField {
    Ref<Camera2D> camera;
    ObjectRef background;
    Ref<LineDrawer> leftWall, rightWall;
    ObjectRef topWall;
};

// The pictures are 9:16; this covers the view at any shape.
float BackgroundCover(const FieldLayout& field) {
    return std::max(2 * look::kHalfWidth * 16.f / 9.f, 2 * field.cameraSize) * 1.02f;
}

void FitField(const FittedField& fitted, const FieldLayout& field) {
    fitted.camera->shownHeights = Camera2D::HeightSpan{field.floorY, field.topWallY};
    const float cover = BackgroundCover(field);
    fitted.background->SetLocalScale({cover, cover, 1});
    for (const Ref<LineDrawer>& wall : {fitted.leftWall, fitted.rightWall}) {
        wall->start.y = field.floorY;
        wall->end.y = field.topWallY;
    }
    Vec3 top = fitted.topWall->LocalPosition();
    fitted.topWall->SetLocalPosition({top.x, field.topWallY, top.z});
}

Ref<Camera2D> BuildCamera(World& world, const FieldLayout& field) {
    ObjectRef holder = world.CreateObject("Main Camera");
    holder->SetTag("MainCamera");
    holder->SetLocalPosition({0, 0, -10});
    Ref<Camera2D> camera = holder->AddComponent<Camera2D>();
    camera->orthographicSize = field.cameraSize;  // as the scaler will fit it, so the first frame is right too
    camera->backgroundColor = look::kFieldBottom;
    // Blocks enter above the top wall and beams reach past the floor; the
    // bands of the interface over those parts show the field's own dark, so
    // nothing of the play shows through them, and none of it is drawn.
    camera->shownHeights = Camera2D::HeightSpan{field.floorY, field.topWallY};
    camera->outsideColor = look::kTopBand;
    holder->AddComponent<CameraScaler>();
    return camera;
}

ObjectRef BuildBackground(World& world, const FieldLayout& field) {
    ObjectRef bg = world.CreateObject("Background");
    bg->SetLocalPosition({0, 0, 5});
    const float cover = BackgroundCover(field);
    bg->SetLocalScale({cover, cover, 1});
    Ref<SpriteRenderer> sprite = bg->AddComponent<SpriteRenderer>();
    sprite->color = {kBgGray, kBgGray, kBgGray, 1};
    sprite->sortingOrder = look::kBackground;
    return bg;
}

void BuildWalls(World& world, const FieldLayout& field, FittedField& fitted) {
    const float inner = look::kHalfWidth - kWallWidth;
    const float lineX = look::kHalfWidth - kWallWidth * 0.5f;
    ObjectRef walls = world.CreateObject("Walls");
    fitted.leftWall = MakeLine(world, "Left Wall", walls, {-lineX, field.floorY}, {-lineX, field.topWallY}, kWallWidth,
                               look::kWall, look::kWalls)
                          ->GetComponent<LineDrawer>();
    fitted.rightWall = MakeLine(world, "Right Wall", walls, {lineX, field.floorY}, {lineX, field.topWallY}, kWallWidth,
                                look::kWall, look::kWalls)
                           ->GetComponent<LineDrawer>();
    // Tall enough for any screen; balls never get past the top wall anyway.
    constexpr float kTall = 40;
    AddWallBody(world, "Left Wall Body", {-inner - 1, 0}, {2, kTall});
    AddWallBody(world, "Right Wall Body", {inner + 1, 0}, {2, kTall});

    ObjectRef top = world.CreateObject("Top Wall");
    top->SetLocalPosition({0, field.topWallY, 0});
    fitted.topWall = top;
    MakeLine(world, "Top Wall Line", top, {-look::kHalfWidth, 0}, {look::kHalfWidth, 0}, kWallWidth, look::kWall,
             look::kWalls);
    Ref<BoxCollider2D> body = top->AddComponent<BoxCollider2D>();
    body->SetSize({2 * look::kHalfWidth + 4, 2});
    body->SetOffset({0, 1});
}

// A static sensor whose top edge is the floor: balls and lost blocks leave there.
void BuildBottomZone(World& world, const FieldLayout& field) {
    ObjectRef zone = world.CreateObject("Bottom Zone");
    zone->SetTag("Boundary");
    zone->SetLocalPosition({0, field.floorY, 0});
    Ref<BoxCollider2D> area = zone->AddComponent<BoxCollider2D>();
    area->SetSize({2 * look::kHalfWidth + 4, 6});
    area->SetOffset({0, -3});
    area->SetTrigger(true);
    Ref<LerposBottom> placement = zone->AddComponent<LerposBottom>();
    placement->min = FieldLayout::kFloorOnTallScreens.min;
    placement->max = FieldLayout::kFloorOnTallScreens.max;
    MakeLine(world, "Floor Line", zone, {-look::kHalfWidth, 0}, {look::kHalfWidth, 0}, 0.03f, kFloorColor,
             look::kWalls);
}

// Shown while blocks stand too low: a breathing line at the danger height
// and a halo under the shooter.
std::vector<ObjectRef> BuildDangerMarks(World& world, ObjectRef shooter) {
    ObjectRef line = MakeLine(world, "Danger Line", {}, {-look::kHalfWidth, GameManager::kDangerHeight},
                              {look::kHalfWidth, GameManager::kDangerHeight}, 0.04f, kDangerMark, look::kWalls,
                              true);
    Ref<LineDrawer> dashes = line->GetComponent<LineDrawer>();
    dashes->dashLength = 0.18f;
    dashes->gapLength = 0.12f;
    line->AddComponent<Pulse>();
    ObjectRef halo = world.CreateObject("Danger Halo", shooter);
    halo->SetLocalPosition({0, 0, 0.1f});
    halo->SetLocalScale({2.6f, 2.6f, 1});
    Ref<SpriteRenderer> glow = halo->AddComponent<SpriteRenderer>();
    glow->pictureName = names::kGlow;
    glow->color = {1.f, 0.3f, 0.38f, 0.55f};
    glow->sortingOrder = look::kGuide;
    halo->AddComponent<Pulse>()->periodSeconds = 0.6f;
    line->SetActive(false);
    halo->SetActive(false);
    return {line, halo};
}

void BuildShooter(GameSceneParts& parts, const FieldLayout& field, ObjectRef ballTemplate) {
    World& world = parts.world;
    GameObject& shooter = parts.player->Object();
    shooter.SetLocalPosition({0, field.shooterY, 0});
    shooter.SetLocalScale({kShooterScale, kShooterScale, 1});
    Ref<SpriteRenderer> sprite = shooter.AddComponent<SpriteRenderer>();
    sprite->pictureName = names::kShooter;
    sprite->color = look::kShooter;
    sprite->sortingOrder = look::kShooterLayer;
    Ref<PlayerLerpos> placement = shooter.AddComponent<PlayerLerpos>();
    placement->min = FieldLayout::kShooterOnTallScreens.min;
    placement->max = FieldLayout::kShooterOnTallScreens.max;

    ObjectRef muzzle = world.CreateObject("Muzzle", shooter.Handle());
    muzzle->SetLocalPosition({0, kMuzzleHeight, 0});
    // Part of the shooter, so the guide turns with it.
    const float from = kMuzzleHeight + 0.2f;
    ObjectRef guide = MakeLine(world, "Aim Guide", shooter.Handle(), {0, from}, {0, from + kGuideLength / kShooterScale},
                               0.05f, look::kGuideLine, look::kGuide);
    Ref<LineDrawer> dots = guide->GetComponent<LineDrawer>();
    dots->dashLength = 0.1f;
    dots->gapLength = 0.14f;
    guide->SetActive(false);

    Player& player = *parts.player;
    player.ballTemplate = ballTemplate;
    player.fireTransform = muzzle;
    player.trajectories = guide;

    ShooterSpriteController& pictures = *parts.shooterSprites;
    pictures.shooterSpriteRenderer = sprite;
    pictures.shooterSprites = {std::string(names::kShooter), std::string(names::kShooterAlert)};
    pictures.boostPointer = BuildDangerMarks(world, shooter.Handle());
}

// Every palette colour gets the same white shapes: the tint colours them.
// The block templates draw them with their glow painted around.
void FillBlockLooks(GameManager& manager, const GameContent& content) {
    for (const BlockColor& entry : content.blockPalette) {
        manager.colors.push_back(entry.color);
        manager.fadeColors.push_back(entry.fade);
        manager.blockColorSprites.emplace_back(GlowingPicture(names::kBlockSquareFaded));
        manager.blockFadeColorSprites.emplace_back(GlowingPicture(names::kBlockSquareOutline));
        manager.triangleColorSprites.emplace_back(GlowingPicture(names::kBlockTriangleFaded));
        manager.triangleFadeColorSprites.emplace_back(GlowingPicture(names::kBlockTriangleFaded));
    }
}

void FillTemplates(GameSceneParts& parts) {
    World& world = parts.world;
    GameManager& manager = *parts.gameManager;
    manager.blocksToSpawn = BuildBlockTemplates(world, parts.content);
    manager.laser = BuildLaserTemplate(world);
    manager.blockMaps = BuildBossMaps(world, parts.content);
    manager.explosions = BuildExplosionTemplates(world);
    // A destroy-all boost bursts every block of the field at once.
    constexpr size_t kBurstsAtOnce = 48;
    for (const ObjectRef& burst : manager.explosions) world.Reserve(burst, kBurstsAtOnce);
    RegisterWaveClearEffects(world);
}

}  // namespace

void BuildBattlefield(GameSceneParts& parts) {
    World& world = parts.world;
    const FieldLayout field = FieldLayout::For(Pointer::Screen());
    parts.floorCanvasHeight = field.FloorCanvasHeight();
    FittedField fitted;
    fitted.camera = BuildCamera(world, field);
    GameManager& manager = *parts.gameManager;
    manager.bg = BuildBackground(world, field);
    fitted.background = manager.bg;
    manager.bgs = parts.content.backgrounds;
    manager.androidRateUsLink = parts.content.storeLink;
    FillBlockLooks(manager, parts.content);
    BuildWalls(world, field, fitted);
    RefitOnResize(world, [fitted](ScreenSize screen) { FitField(fitted, FieldLayout::For(screen)); });
    BuildBottomZone(world, field);
    FillTemplates(parts);
    BuildShooter(parts, field, BuildBallTemplate(world, parts.content));
}

}  // namespace volley::shell
