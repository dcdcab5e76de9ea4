/*
 * Builds a small self-running game in code and defines the behaviours that drive it. The shooter
 * fires pooled balls at a sinking group of blocks; contacts wear the blocks down, and the bottom
 * zone takes balls back and sends the group to the top. Parts find each other through references
 * set while building and through the tags "Ball" and "Boundary". The interface reads the wave's
 * state each frame, and the pause works through the shared time scale. The wave has to exist
 * before the interface, and the spark template before the wave.
 */
#include "shell/demo_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/game_api.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera_2d.h"
#include "platform/render/line_drawer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "shell/ball_parts.h"

// A small playing field that shows every engine piece at work: camera,
// sprites, world text, particles, lines, physics with contacts, zones and
// presses, routines, the time scale and the interface.
namespace volley::shell {
namespace {

using namespace platform;
namespace names = picture_names;

// --- Look ---------------------------------------------------------------

constexpr Color kWallColor = look::kWall;
constexpr Color kTopBandColor = look::kTopBand;
constexpr Color kBarBackColor = look::kBarBack;
constexpr Color kBarFillColor = Color::FromBytes(64, 220, 255);
constexpr Color kDangerColor = look::kDanger;
constexpr Color kShooterColor = look::kShooter;
constexpr Color kBallColor = look::kBall;
constexpr Color kGuideColor = look::kGuideLine;
constexpr Color kHintColor = look::kHint;
constexpr Color kPauseDimColor{0.02f, 0.03f, 0.09f, 0.62f};
constexpr std::array kBlockColors{
    Color::FromBytes(255, 64, 129), Color::FromBytes(255, 145, 0), Color::FromBytes(255, 214, 0),
    Color::FromBytes(0, 230, 118),  Color::FromBytes(0, 229, 255), Color::FromBytes(68, 138, 255),
    Color::FromBytes(213, 0, 249),
};

// Blends two colours, opacity included: t 0 gives a, t 1 gives b. t is not clamped, so callers
// keep it within 0 to 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

using look::kBackground;
using look::kBalls;
using look::kBlocks;
using look::kGuide;
using look::kLabels;
using look::kSparks;
using look::kWalls;

// --- Field geometry (world units) ----------------------------------------

// The designed view is 5.625 units wide; the camera keeps that width and lets
// the height follow the screen's shape.
constexpr float kHalfWidth = look::kHalfWidth;
constexpr float kWallWidth = 0.1f;
constexpr float kCell = 1.f;
// Leaves a gap of 0.14 between neighbouring blocks in cells one unit wide.
constexpr float kBlockScale = 0.86f;
// Has to match the length of the rows in kBlockMap, which BuildWave indexes up to this count.
constexpr int kColumns = 5;
// The interface band across the top, in canvas units (1080 across the screen).
constexpr float kTopBandHeight = 190;

// S square, T triangle pointing up, L / R right triangles with the right angle
// at the bottom left / right, '.' empty.
constexpr std::array<std::string_view, 4> kBlockMap{"STSTS", "LS.SR", "SSTSS", ".RSL."};

// Heights that depend on the screen's shape, worked out once and shared by the builders. Members
// are initialised in declaration order, so halfHeight must stay first: the other three are
// computed from it.
struct FieldLayout {
    float halfHeight;  // the camera's orthographic size
    float topWall;     // centre line of the top wall
    float dangerLine;  // top edge of the bottom zone
    float shooterY;

    // For a half height of 5, the band's 190 canvas units become about 0.99 world units, which
    // puts the top wall at about 3.96, the danger line at -4.5 and the shooter at -3.8.
    explicit FieldLayout(ScreenSize screen)
        : halfHeight(kHalfWidth * screen.Aspect()),
          topWall(halfHeight - kTopBandHeight * (2 * kHalfWidth / 1080.f) - kWallWidth * 0.5f),
          dangerLine(-halfHeight + 0.5f),
          shooterY(-halfHeight + 1.2f) {}
};

// --- Behaviours -------------------------------------------------------------

class DemoWave;

// One block: a body that balls bounce off, its face (picture and number) and
// what a hit does to it.
class DemoBlock : public Behaviour<DemoBlock> {
public:
    int baseHits = 5;  // hits it takes in the first wave
    int hitsLeft = 5;
    // Resting colour; the sprite's own colour is recomputed from it each frame.
    Color color = Color::White();
    Ref<DemoWave> wave;
    // Child that carries the picture and number. Pulse scales this and not the block, so the
    // collider keeps its size.
    ObjectRef face;
    Ref<SpriteRenderer> sprite;
    Ref<TextMesh> label;
    ObjectRef sparkTemplate;

    void Hit(Vec2 where);
    // Whole again, taking `extraHits` more than in the first wave.
    void Reset(int extraHits);
    void ShowNumber() { label->text = std::to_string(hitsLeft); }

    void OnStart() override { ShowNumber(); }
    void OnFrame() override {
        // The flash fades at 6 a second, so a full one is gone in about a sixth of a second.
        flash_ = std::max(0.f, flash_ - Time::DeltaTime() * 6);
        // Even a fresh hit goes just 55% of the way to white, which keeps the block's own colour
        // recognisable.
        sprite->color = Mix(color, Color::White(), flash_ * 0.55f);
    }
    void OnContactBegin(const Contact& contact) override {
        // Only balls count as hits; touching anything else leaves the block unharmed.
        if (contact.otherTag == "Ball") Hit(contact.point);
    }
    void OnPress() override {
        StartRoutine(Pulse(0.22f, 0.2f));
        // A press counts as a hit at the block's centre, going through the same path as a ball.
        Hit(Object().WorldPosition().xy());
    }
    void OnZoneEnter(const Contact& contact) override;

    // Grows the face and lets it settle back.
    Routine Pulse(float seconds, float growth) {
        for (float t = 0; t < seconds; t += Time::DeltaTime()) {
            // Half a sine wave: with 0.22 seconds and growth 0.2 the scale rises from 1 to 1.2 at
            // 0.11 seconds, then falls back.
            float s = 1 + growth * std::sin(3.14159265f * t / seconds);
            face->SetLocalScale({s, s, 1});
            co_await NextFrame{};
        }
        // The last frame rarely lands exactly on the end, so the leftover growth is cleared here.
        face->SetLocalScale({1, 1, 1});
    }

private:
    void Burst(Vec2 where, int count, float speed);
    // Strength of the white flash, from 1 right after a hit down to 0 at rest.
    float flash_ = 0;
};

// The group of blocks: sinks a little every physics step and comes back at
// the top, whole again, once a block reaches the bottom zone or all are gone.
class DemoWave : public Behaviour<DemoWave> {
public:
    // Height the group returns to; BuildWave sets it to the starting position.
    float startY = 0;
    float sinkSpeed = 0.14f;  // world units a second
    int extraHitsPerWave = 4;
    int number = 1;
    std::vector<Ref<DemoBlock>> blocks;

    void OnPhysicsStep() override {
        Vec3 p = Object().LocalPosition();
        // Moves the group, and the blocks follow as its children. Scaling by the fixed step makes
        // the speed independent of the step length.
        Object().SetLocalPosition({p.x, p.y - sinkSpeed * Time::FixedDeltaTime(), p.z});
    }
    void OnFrame() override {
        // An empty list also counts as cleared, so blocks has to be filled while building, before
        // frames run.
        if (respawnAsked_ || BlocksLeft() == 0) Respawn();
    }
    // Waits for the frame, so no body is switched on inside event delivery.
    void AskRespawn() { respawnAsked_ = true; }

    int BlocksLeft() const {
        // A destroyed block is switched off, not removed, so the active flag tells which are left
        // and the list can be reused for the next wave.
        return int(std::count_if(blocks.begin(), blocks.end(),
                                 [](const Ref<DemoBlock>& b) { return b->Object().ActiveSelf(); }));
    }
    int Cleared() const { return int(blocks.size()) - BlocksLeft(); }
    // The empty check avoids dividing by zero. With 17 blocks and 4 gone this gives about 0.24.
    float ClearedFraction() const { return blocks.empty() ? 0.f : float(Cleared()) / float(blocks.size()); }

private:
    void Respawn() {
        respawnAsked_ = false;
        // Raised before the resets, which rely on it: the second wave adds 4 hits and the third
        // adds 8, so a block that began with 12 then takes 20.
        ++number;
        Vec3 p = Object().LocalPosition();
        // The group moves up before its blocks are switched on, so they do not reappear down in
        // the bottom zone.
        Object().SetLocalPosition({p.x, startY, p.z});
        for (const Ref<DemoBlock>& block : blocks) block->Reset(extraHitsPerWave * (number - 1));
    }
    bool respawnAsked_ = false;
};

void DemoBlock::Hit(Vec2 where) {
    // Further hits on a block already used up are ignored, so the count cannot go below zero and
    // the final burst is not repeated.
    if (hitsLeft <= 0) return;
    --hitsLeft;
    flash_ = 1;
    if (hitsLeft > 0) {
        ShowNumber();
        Burst(where, 10, 1.8f);
        return;
    }
    // The last hit bursts from the block's centre, with more and faster sparks than an ordinary
    // hit at the point of contact.
    Burst(Object().WorldPosition().xy(), 24, 2.6f);
    Object().SetActive(false);
}

// Also runs on blocks that survived the last wave, which get their full count back as well. The
// flash is cleared so none is carried over.
void DemoBlock::Reset(int extraHits) {
    hitsLeft = baseHits + extraHits;
    flash_ = 0;
    Object().SetActive(true);
    ShowNumber();
    StartRoutine(Pulse(0.3f, 0.12f));
}

void DemoBlock::OnZoneEnter(const Contact& contact) {
    // Several blocks of one row can arrive together; they set the same flag, so the wave still
    // respawns once. This body stands after DemoWave because it needs the full type.
    if (contact.otherTag == "Boundary" && wave) wave->AskRespawn();
}

void DemoBlock::Burst(Vec2 where, int count, float speed) {
    // The copy starts switched off like its template, which leaves time to set its place, tint,
    // count and speed before it plays.
    ObjectRef sparks = Instantiate(sparkTemplate);
    sparks->SetWorldPosition({where.x, where.y, -1});
    Ref<ParticleEffect> effect = sparks->GetComponent<ParticleEffect>();
    effect->startColor = Mix(color, Color::White(), 0.35f);
    effect->burstCount = count;
    effect->startSpeed = speed;
    sparks->SetActive(true);  // plays now, where and how it was told
}

// Keeps a ball at one speed and never quite level, so it always comes back
// down; a ball reaching the bottom zone goes back to the shooter's pool.
class DemoBall : public Behaviour<DemoBall> {
public:
    float speed = 8;

    void OnPhysicsStep() override {
        Ref<Rigidbody2D> body = Object().GetComponent<Rigidbody2D>();
        Vec2 v = body->Velocity();
        // A ball nearly at rest has no usable direction, so it is left alone instead of being
        // normalised.
        if (v.Length() < 1e-3f) return;
        Vec2 direction = v.Normalized();
        constexpr float kMinRise = 0.2f;
        if (std::abs(direction.y) < kMinRise) {
            // Raises a flat course to the minimum slope, keeping its sign; exactly level goes
            // upwards. For example (0.995, 0.1) becomes (0.995, 0.2), and about (0.98, 0.197) once
            // normalised.
            direction.y = direction.y < 0 ? -kMinRise : kMinRise;
            direction = direction.Normalized();
        }
        // Written back each physics step, so speed lost or gained in a bounce does not last.
        body->SetVelocity(direction * speed);
    }
    void OnZoneEnter(const Contact& contact) override {
        if (contact.otherTag == "Boundary") Object().SetActive(false);
    }
};

// Sweeps its aim to and fro, shown by the dashed guide, and fires a ball
// from the pool every interval.
class DemoShooter : public Behaviour<DemoShooter> {
public:
    float interval = 0.22f;
    float sweepDegrees = 42;
    float sweepSeconds = 3.2f;
    float guideLength = 2.4f;
    // Balls shared by all shots: a switched-off one is free, an active one is in play.
    std::vector<ObjectRef> pool;
    Ref<LineDrawer> guide;

    void OnFrame() override {
        const float phase = float(Time::GameTime()) * 2 * 3.14159265f / sweepSeconds;
        // One full sweep takes sweepSeconds: with 3.2, the aim reaches 42 degrees right at 0.8
        // seconds, is upright at 1.6 and reaches 42 left at 2.4.
        aimDegrees_ = sweepDegrees * std::sin(phase);
        const Vec2 muzzle = Muzzle();
        guide->start = muzzle;
        guide->end = muzzle + Aim() * guideLength;
        untilShot_ -= Time::DeltaTime();
        if (untilShot_ <= 0) {
            // Adding the interval keeps the overshoot: a timer at -0.01 restarts at 0.21, so the
            // average rate holds. At most one ball leaves in a frame.
            untilShot_ += interval;
            Fire();
        }
    }

private:
    Vec2 Aim() const {
        const float radians = aimDegrees_ * kDegToRad;
        // Angles are measured from straight up, hence sine for x and cosine for y: 0 gives (0, 1)
        // and 42 degrees about (0.67, 0.74).
        return {std::sin(radians), std::cos(radians)};
    }
    // Used by both the guide and the shot, so balls start where the dashed line does.
    Vec2 Muzzle() const { return Object().WorldPosition().xy() + Vec2{0, 0.3f}; }
    void Fire() {
        auto idle = std::find_if(pool.begin(), pool.end(), [](const ObjectRef& ball) { return !ball->ActiveSelf(); });
        // With the whole pool in flight this shot is skipped; the timer has already moved on, so
        // missed shots are not made up later.
        if (idle == pool.end()) return;
        ObjectRef ball = *idle;
        const Vec2 at = Muzzle();
        // Placed before it is switched on, so it does not show up where it last left play.
        ball->SetWorldPosition({at.x, at.y, 0});
        ball->SetActive(true);
        Ref<DemoBall> rules = ball->GetComponent<DemoBall>();
        ball->GetComponent<Rigidbody2D>()->SetVelocity(Aim() * rules->speed);
    }

    float aimDegrees_ = 0;
    float untilShot_ = 0;
};

// The top band: which wave, and how much of it is cleared.
class DemoHud : public Behaviour<DemoHud> {
public:
    Ref<DemoWave> wave;
    Ref<UiImage> fill;
    Ref<UiText> count;
    Ref<UiText> waveLabel;

    void OnFrame() override {
        // Read afresh each frame, so a respawn resets the bar, count and wave number without
        // telling the interface. The four references must be set before the first frame.
        fill->fillAmount = wave->ClearedFraction();
        count->text = std::to_string(wave->Cleared()) + " / " + std::to_string(wave->blocks.size());
        waveLabel->text = "WAVE " + std::to_string(wave->number);
    }
};

// Stops and restarts the game clock; while stopped, a dimmed field with a
// card says so, and a press anywhere on it plays on.
class DemoPause : public Behaviour<DemoPause> {
public:
    Ref<UiImage> icon;
    ObjectRef overlay;
    bool paused = false;

    void Toggle() {
        // The flag flips first and the rest follows from it, so clock, icon and overlay agree. The
        // icon shows what a press will do: play while paused, pause while running.
        paused = !paused;
        Time::SetTimeScale(paused ? 0.f : 1.f);
        icon->SetPicture(paused ? names::kIconPlay : names::kIconPause);
        overlay->SetActive(paused);
    }
};

// --- Building ---------------------------------------------------------------

ObjectRef MakeSprite(World& world, std::string name, std::string_view picture, Vec3 position, Vec3 scale, Color color,
                     int layer, ObjectRef parent = {}) {
    // With no parent given, the local position and scale below serve as world values.
    ObjectRef object = world.CreateObject(std::move(name), parent);
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);
    Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
    sprite->pictureName = picture;
    sprite->color = color;
    sprite->sortingOrder = layer;
    return object;
}

// Returns the drawer so callers can add dashes or move the ends afterwards.
Ref<LineDrawer> MakeLine(World& world, std::string name, Vec2 from, Vec2 to, float width, Color color, int layer) {
    ObjectRef object = world.CreateObject(std::move(name));
    Ref<LineDrawer> line = object->AddComponent<LineDrawer>();
    line->start = from;
    line->end = to;
    line->width = width;
    line->color = color;
    line->sortingOrder = layer;
    return line;
}

// Adds an invisible collider; the visible wall is a separate line.
void AddWall(World& world, std::string name, Vec2 centre, Vec2 size) {
    ObjectRef wall = world.CreateObject(std::move(name));
    wall->SetLocalPosition({centre.x, centre.y, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize(size);
}

void BuildCameraAndBackground(World& world, const FieldLayout& field) {
    ObjectRef cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->SetLocalPosition({0, 0, -10});
    Ref<Camera2D> camera = cameraObject->AddComponent<Camera2D>();
    camera->orthographicSize = field.halfHeight;
    camera->backgroundColor = look::kFieldBottom;
    // The background picture is 9:16; it covers the view at any shape.
    const float cover = std::max(2 * kHalfWidth * 16.f / 9.f, 2 * field.halfHeight) * 1.02f;
    // The larger of the two heights wins: 10 units for the designed view, or more on a taller
    // screen, plus 2% to spare. A half height of 6 gives 12.24.
    MakeSprite(world, "Background", names::kBackgroundGrid, {0, 0, 5}, {cover, cover, 1}, Color::White(), kBackground);
}

void BuildWalls(World& world, const FieldLayout& field) {
    // The inner face of the side walls, where balls bounce; wallX is the centre line of the drawn
    // wall, half a wall width further out.
    const float inner = kHalfWidth - kWallWidth;
    const float wallX = kHalfWidth - kWallWidth * 0.5f;
    MakeLine(world, "Left Wall", {-wallX, field.dangerLine}, {-wallX, field.topWall}, kWallWidth, kWallColor, kWalls);
    MakeLine(world, "Right Wall", {wallX, field.dangerLine}, {wallX, field.topWall}, kWallWidth, kWallColor, kWalls);
    MakeLine(world, "Top Wall", {-kHalfWidth, field.topWall}, {kHalfWidth, field.topWall}, kWallWidth, kWallColor,
             kWalls);
    // Reaches 2 units past the view at both ends, so the corners leave no opening.
    const float height = 2 * field.halfHeight + 4;
    // The body is 2 wide and centred 1 beyond the inner face, so its near edge meets the drawn
    // wall and its depth lies outside the field.
    AddWall(world, "Left Wall Body", {-inner - 1, 0}, {2, height});
    AddWall(world, "Right Wall Body", {inner + 1, 0}, {2, height});
    AddWall(world, "Top Wall Body", {0, field.topWall - kWallWidth * 0.5f + 1}, {2 * kHalfWidth + 4, 2});

    ObjectRef zone = world.CreateObject("Bottom Zone");
    zone->SetTag("Boundary");
    // The zone is 4 tall and centred 2 below the danger line, which puts its top edge exactly on
    // that line.
    zone->SetLocalPosition({0, field.dangerLine - 2, 0});
    Ref<BoxCollider2D> area = zone->AddComponent<BoxCollider2D>();
    area->SetSize({2 * kHalfWidth + 4, 4});
    // As a trigger it reports entries without bouncing anything; blocks and balls react through
    // OnZoneEnter.
    area->SetTrigger(true);
    Ref<LineDrawer> danger = MakeLine(world, "Danger Line", {-inner, field.dangerLine}, {inner, field.dangerLine},
                                      0.035f, kDangerColor, kWalls);
    danger->dashLength = 0.16f;
    danger->gapLength = 0.1f;
}

ObjectRef BuildSparkTemplate(World& world) {
    ObjectRef sparks = world.CreateObject("Sparks", world.TemplateRoot());
    sparks->SetActive(false);  // a copy is placed and tinted before it plays
    Ref<ParticleEffect> effect = sparks->AddComponent<ParticleEffect>();
    effect->lifetime = 0.45f;
    effect->startSize = 0.42f;
    // Hits keep making new copies, so finished ones have to remove themselves.
    effect->removeWhenDone = true;
    effect->sortingOrder = kSparks;
    return sparks;
}

// The collider of each kind of block, in the block's own units.
void AddBlockShape(GameObject& block, char kind) {
    if (kind == 'S') {
        block.AddComponent<BoxCollider2D>()->SetSize({0.97f, 0.97f});
        return;
    }
    // Both right triangles use the same outline with the corner at the bottom left; BuildBlock
    // turns 'R' by 90 degrees, which brings the corner to the bottom right.
    Ref<PolygonCollider2D> polygon = block.AddComponent<PolygonCollider2D>();
    if (kind == 'T') polygon->SetPoints({{0, 0.42f}, {-0.485f, -0.42f}, {0.485f, -0.42f}});
    else polygon->SetPoints({{-0.485f, 0.485f}, {-0.485f, -0.485f}, {0.485f, -0.485f}});
}

Ref<DemoBlock> BuildBlock(World& world, ObjectRef group, char kind, int row, int column, Ref<DemoWave> wave,
                          ObjectRef sparkTemplate) {
    ObjectRef block = world.CreateObject("Block", group);
    block->SetTag("Block");
    // Columns are centred on the group, so 0 to 4 map to x -2 to 2; rows go down from the group's
    // origin.
    block->SetLocalPosition({(column - (kColumns - 1) * 0.5f) * kCell, -row * kCell, 0});
    block->SetLocalScale({kBlockScale, kBlockScale, 1});
    if (kind == 'R') block->SetLocalRotation(90);
    // Kinematic, so balls bounce off without pushing it and the block moves just with its group.
    block->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
    AddBlockShape(*block, kind);

    const std::string_view picture = kind == 'S'   ? names::kBlockSquare
                                     : kind == 'T' ? names::kBlockTriangleEquilateral
                                                   : names::kBlockTriangle;
    // Spreads the palette so neighbours differ: the square at row 1, column 1 gives 5, and the
    // triangle at row 0, column 1 gives 2 + 4 = 6. The remainder keeps the index within the seven
    // colours.
    const Color color = kBlockColors[(row * 3 + column * 2 + (kind == 'S' ? 0 : 4)) % kBlockColors.size()];
    ObjectRef face = MakeSprite(world, "Face", picture, {}, {1, 1, 1}, color, kBlocks, block);
    // The number sits where the shape has most room: low in a triangle,
    // towards the right angle of a right triangle (turned or not).
    ObjectRef labelObject = world.CreateObject("Hits", face);
    const bool triangle = kind != 'S';
    Vec2 labelAt{0, 0};
    if (kind == 'T') labelAt = {0, -0.14f};
    if (kind == 'L' || kind == 'R') labelAt = {-0.17f, -0.17f};
    labelObject->SetLocalPosition({labelAt.x, labelAt.y, 0});
    Ref<TextMesh> label = labelObject->AddComponent<TextMesh>();
    label->fontSize = triangle ? 0.36f : 0.44f;
    label->sortingOrder = kLabels;

    Ref<DemoBlock> rules = block->AddComponent<DemoBlock>();
    // A fixed pattern between 12 and 34 hits: row 1, column 4 gives 33, remainder 10, so 22. Both
    // fields are set because the first wave starts without a Reset.
    rules->baseHits = rules->hitsLeft = 12 + (row * 5 + column * 7) % 23;
    rules->color = color;
    rules->wave = wave;
    rules->face = face;
    rules->sprite = face->GetComponent<SpriteRenderer>();
    rules->label = label;
    rules->sparkTemplate = sparkTemplate;
    return rules;
}

Ref<DemoWave> BuildWave(World& world, const FieldLayout& field, ObjectRef sparkTemplate) {
    ObjectRef group = world.CreateObject("Wave");
    // From the wall's lower face, 0.75 down to the centre of the first row; half a block is 0.43,
    // so 0.32 stays free above it.
    const float top = field.topWall - kWallWidth * 0.5f - 0.75f;
    group->SetLocalPosition({0, top, 0});
    Ref<DemoWave> wave = group->AddComponent<DemoWave>();
    wave->startY = top;
    for (int row = 0; row < int(kBlockMap.size()); ++row)
        for (int column = 0; column < kColumns; ++column) {
            const char kind = kBlockMap[row][column];
            // Blocks get the wave's reference and the wave gets theirs: one side asks for a
            // respawn, the other carries it out.
            if (kind != '.') wave->blocks.push_back(BuildBlock(world, group, kind, row, column, wave, sparkTemplate));
        }
    return wave;
}

ObjectRef BuildBallTemplate(World& world) {
    ObjectRef ball = MakeSprite(world, "Ball", names::kBallShaded, {}, {0.22f, 0.22f, 1}, kBallColor, kBalls,
                                world.TemplateRoot());
    ball->SetTag("Ball");
    ball->SetActive(false);  // copies wait in the pool until fired
    AddBallGlow(world, ball);
    AddBallBody(ball);
    ball->AddComponent<DemoBall>();
    return ball;
}

void BuildShooter(World& world, const FieldLayout& field) {
    // The ends can stay empty here, since DemoShooter sets them each frame.
    Ref<LineDrawer> guide = MakeLine(world, "Aim Guide", {}, {}, 0.045f, kGuideColor, kGuide);
    guide->dashLength = 0.14f;
    guide->gapLength = 0.12f;
    ObjectRef shooter = MakeSprite(world, "Shooter", names::kShooter, {0, field.shooterY, 0}, {0.7f, 0.7f, 1},
                                   kShooterColor, kBalls + 1);
    Ref<DemoShooter> rules = shooter->AddComponent<DemoShooter>();
    rules->guide = guide;
    ObjectRef ballTemplate = BuildBallTemplate(world);
    ObjectRef balls = world.CreateObject("Balls");
    // The pool size caps the balls in play: at one shot every 0.22 seconds, 14 last about 3
    // seconds before a ball has to come back.
    for (int i = 0; i < 14; ++i) rules->pool.push_back(world.Clone(ballTemplate, balls));
}

void BuildInterface(World& world, Ref<DemoWave> wave) {
    UiBuilder ui(world, Pictures::Installed());
    ObjectRef canvas = ui.Canvas("Interface");
    ObjectRef band = ui.Image(canvas, UiPlace::Row(1, 0, kTopBandHeight), kTopBandColor);
    band->SetName("Top Band");
    ui.Image(band, UiPlace::Row(0, 0, 4), kWallColor)->SetName("Band Edge");

    Ref<UiText> waveLabel =
        ui.Text(band, "WAVE 1", UiPlace::At(ui_anchor::kLeft, {44, 0}, {230, 80}), 50, Color::White(), UiHAlign::Left)
            ->GetComponent<UiText>();
    UiBar bar = ui.Bar(band, UiPlace::At(ui_anchor::kCentre, {20, 0}, {560, 56}), kBarBackColor, kBarFillColor);
    // The text here and in the wave label is just a start value that DemoHud overwrites.
    Ref<UiText> count = ui.Text(bar.root, "0 / 0", UiPlace::Fill(), 36, Color::White())->GetComponent<UiText>();

    ObjectRef pauseButton = ui.Button(band, UiPlace::At(ui_anchor::kRight, {-40, 0}, {120, 120}), kBarBackColor, {},
                                      names::kButtonRound);
    Ref<UiImage> icon =
        ui.Image(pauseButton, UiPlace::Fill(22), Color::White(), names::kIconPause)->GetComponent<UiImage>();
    // The icon lies on top of the button, so it must let presses through to it.
    icon->raycastTarget = false;

    ui.Text(canvas, "TAP A BLOCK TO HIT IT", UiPlace::Row(0, 22, 46, 60), 34, kHintColor);

    // Below the band, so the pause button stays in reach.
    ObjectRef overlay = ui.Button(canvas, UiPlace::Span(ui_anchor::kBottomLeft, ui_anchor::kTopRight, {}, {0, kTopBandHeight}),
                                  kPauseDimColor, {}, {});
    overlay->SetName("Pause Overlay");
    ui.Image(overlay, UiPlace::Centre({640, 240}), kTopBandColor, names::kPanel)->GetComponent<UiImage>()->raycastTarget = false;
    ui.Text(overlay, "PAUSED", UiPlace::Centre({560, 120}, {0, 22}), 84, Color::White());
    ui.Text(overlay, "TAP TO PLAY ON", UiPlace::Centre({560, 60}, {0, -62}), 34, kHintColor);
    overlay->SetActive(false);

    // Sits on the canvas and not on the overlay, which is switched off during play.
    Ref<DemoPause> pause = canvas->AddComponent<DemoPause>();
    pause->icon = icon;
    pause->overlay = overlay;
    // Both buttons share one toggle and capture the reference by value, as this function's locals
    // are gone by the time of a press.
    pauseButton->GetComponent<UiButton>()->onClick = [pause] { pause->Toggle(); };
    overlay->GetComponent<UiButton>()->onClick = [pause] { pause->Toggle(); };

    Ref<DemoHud> hud = canvas->AddComponent<DemoHud>();
    hud->wave = wave;
    hud->fill = bar.fill;
    hud->count = count;
    hud->waveLabel = waveLabel;
}

}  // namespace

void BuildDemoScene(World& world) {
    // The screen is read once here, so the layout fits the shape it had when the scene was built.
    const FieldLayout field(Pointer::Screen());
    BuildCameraAndBackground(world, field);
    BuildWalls(world, field);
    Ref<DemoWave> wave = BuildWave(world, field, BuildSparkTemplate(world));
    BuildShooter(world, field);
    BuildInterface(world, wave);
}

}  // namespace volley::shell
