/*
 * Builds the objects the field is stocked from: blocks, the laser, the ball, explosions and
 * wave-clear cheers. Each is assembled once under the world's template root out of child objects,
 * then its rule component is handed the parts it works with. Blocks go from a content entry
 * through LookOf to MakeBlock, which also takes another parent, so block groups can be built from
 * the same pieces. Layers from the look constants decide what covers what. Most builders return
 * what they made, while the cheers are registered by name instead.
 */
#include "shell/field/game_templates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battlefield/block.h"
#include "battlefield/block_label_room.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_drawer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "platform/audio/hit_sound.h"
#include "platform/render/picture_painter.h"
#include "shell/field/ball_parts.h"
#include "shell/field/ball_trail.h"
#include "shell/field/block_tint.h"
#include "shell/field/burst_when_placed.h"
#include "shell/field/wave_clear_effect.h"
#include "shell/look/look.h"
#include "shooter/ball.h"
#include "shooter/laser.h"

namespace volley::shell {
namespace {

using namespace platform;
namespace names = picture_names;

constexpr Color kBonusGold = Color::FromBytes(255, 206, 84);
constexpr float kBeamReach = look::kHalfWidth - 0.08f;  // inside the wall lines

ObjectRef MakeSprite(World& world, std::string name, ObjectRef parent, std::string_view picture, Vec3 position,
                     float scale, Color color, int layer) {
    ObjectRef object = world.CreateObject(std::move(name), parent);
    object->SetLocalPosition(position);
    object->SetLocalScale({scale, scale, 1});
    Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
    sprite->pictureName = picture;
    sprite->color = color;
    sprite->sortingOrder = layer;
    return object;
}

Ref<TextMesh> MakeText(World& world, std::string name, ObjectRef parent, std::string text, Vec3 position,
                       float fontSize, Color color, int layer) {
    ObjectRef object = world.CreateObject(std::move(name), parent);
    object->SetLocalPosition(position);
    Ref<TextMesh> mesh = object->AddComponent<TextMesh>();
    mesh->text = std::move(text);
    mesh->fontSize = fontSize;
    mesh->color = color;
    mesh->sortingOrder = layer;
    return mesh;
}

// The one test of shape: collider, picture, block type and label room all treat anything that
// isn't "square" as a triangle.
bool IsSquare(const std::string& shape) { return shape == "square"; }

// The collider of each shape, in the block's own units, matching its picture.
void AddShape(GameObject& block, const std::string& shape) {
    if (IsSquare(shape)) {
        block.AddComponent<BoxCollider2D>()->SetSize({0.97f, 0.97f});
        return;
    }
    // The same extent as the square, since 0.485 is half of 0.97. The right angle is at the lower
    // left; a rotation of 90 brings it to the lower right.
    block.AddComponent<PolygonCollider2D>()->SetPoints({{-0.485f, 0.485f}, {-0.485f, -0.485f}, {0.485f, -0.485f}});
}

// The number stands where the shape has most room: in a triangle, towards
// its right angle (which turns with it), the further in the longer it is.
platform::TextRoom LabelRoom(const std::string& shape) {
    return IsSquare(shape) ? block_label_room::Square() : block_label_room::Triangle();
}

}  // namespace

// Gives the version of a picture with the glow painted in, or the same picture back if it has
// none. MakeBlock compares the result with what it passed in to tell the two cases apart, so a new
// glowing picture needs a line here.
std::string_view GlowingPicture(std::string_view picture) {
    if (picture == names::kBlockSquareFaded) return names::kBlockSquareFadedGlow;
    if (picture == names::kBlockSquareOutline) return names::kBlockSquareOutlineGlow;
    if (picture == names::kBlockTriangleFaded) return names::kBlockTriangleFadedGlow;
    return picture;
}

// Turns a content entry into a look. The colour isn't set here and stays at the look's default; a
// caller that wants another sets it afterwards, before MakeBlock.
BlockLook LookOf(const BlockTemplateContent& content) {
    BlockLook look;
    look.shape = content.shape;
    look.rotation = content.rotation;
    look.fontSizes = content.fontSizes;
    look.coloring = content.coloring;
    if (IsSquare(content.shape)) {
        look.type = BlockType::SquareBlock;
        look.picture = names::kBlockSquareFaded;
    } else {
        look.type = BlockType::TriangleBlock;
        look.picture = names::kBlockTriangleFaded;
    }
    return look;
}

// Builds a complete block under any parent, at the parent's origin and full size; the caller
// places and scales it. BlockTint is not included, so a caller that wants the tint adds it to the
// result, after the Block.
Ref<Block> MakeBlock(World& world, ObjectRef parent, const BlockLook& look) {
    ObjectRef block = world.CreateObject("Block " + look.shape, parent);
    block->SetTag("Block");
    // Turns the whole object, so the collider, the picture and the children turn together.
    block->SetLocalRotation(static_cast<float>(look.rotation));
    block->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
    AddShape(*block, look.shape);
    const std::string_view glowing = GlowingPicture(look.picture);
    // True when the glow is already in the picture, as with the faded square; false when
    // GlowingPicture handed the name back unchanged.
    const bool folded = glowing != look.picture;
    Ref<SpriteRenderer> picture = block->AddComponent<SpriteRenderer>();
    picture->pictureName = glowing;
    // The painted glow reaches past the block's edge, so the picture is spread by the same factor
    // that sizes the separate glow sprite below.
    if (folded) picture->spread = names::kBlockGlowReach;
    picture->color = look.color;
    picture->sortingOrder = look::kBlocks;

    ObjectRef glow = MakeSprite(world, "Glow", block, folded ? "" : names::kGlow, {0, 0, 0.1f},
                                names::kBlockGlowReach, look.color, look::kBlockGlow);
    // Painted into the block's picture, the glow costs no draw of its own:
    // its renderer then only keeps the glow's colour, which the explosion takes.
    if (folded) glow->GetComponent<SpriteRenderer>()->SetEnabled(false);
    // The number starts empty and at the first of the three font sizes; all three are handed to
    // the rules below. It has to stay the first text under the block, since code that looks up a
    // child text takes the first one.
    MakeText(world, "HitPoints", block, "", {}, look.fontSizes[0], look.color, look::kLabels)->room =
        LabelRoom(look.shape);

    Ref<Block> rules = block->AddComponent<Block>();
    rules->blockType = look.type;
    rules->font1 = look.fontSizes[0];
    rules->font2 = look.fontSizes[1];
    rules->font3 = look.fontSizes[2];
    rules->coloring = look.coloring;
    // The glow's renderer is handed over even when it is switched off, because BlockTint and the
    // explosion colour work through it.
    rules->sp = glow->GetComponent<SpriteRenderer>();
    return rules;
}

// Keeps the order of the content's entries, one template for each, so an index means the same in
// both lists.
std::vector<Ref<Block>> BuildBlockTemplates(World& world, const GameContent& content) {
    std::vector<Ref<Block>> templates;
    for (const BlockTemplateContent& entry : content.blockTemplates) {
        Ref<Block> block = MakeBlock(world, world.TemplateRoot(), LookOf(entry));
        // Must follow MakeBlock, which adds the Block: the tint reads the colour that the block
        // picks at its own start.
        block->Object().AddComponent<BlockTint>();
        templates.push_back(block);
    }
    return templates;
}

// Builds the item with two separate trigger areas: a circle for the item itself and a box for its
// beam. The beam is three lines on child objects, which the rules get along with the box, so that
// drawing and hitting can be kept to the same length.
ObjectRef BuildLaserTemplate(World& world) {
    ObjectRef laser = world.CreateObject("Laser", world.TemplateRoot());
    laser->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
    // The item's own zone, which a ball passing through sets off.
    Ref<CircleCollider2D> trigger = laser->AddComponent<CircleCollider2D>();
    trigger->SetRadius(1.1f);
    // A trigger reports the ball without bouncing it.
    trigger->SetTrigger(true);

    Ref<Laser> rules = laser->AddComponent<Laser>();
    rules->sp1 = MakeSprite(world, "Halo", laser, names::kGlow, {0, 0, 0.1f}, 4.2f, Color::White(), look::kBlockGlow)
                     ->GetComponent<SpriteRenderer>();
    rules->sp2 = MakeSprite(world, "Ring", laser, names::kRing, {}, 2.4f, Color::White(), look::kBlocks)
                     ->GetComponent<SpriteRenderer>();
    // Unlike the halo and the ring, the core isn't handed to the rules.
    MakeSprite(world, "Core", laser, names::kBall, {}, 0.9f, Color::White(), look::kLabels);

    // A soft glow, the beam in the laser's colour and a hot core, in that
    // order, over the blocks and only between the walls.
    auto beamLine = [&](std::string name, float width, int layer) {
        Ref<LineDrawer> line = world.CreateObject(std::move(name), laser)->AddComponent<LineDrawer>();
        line->width = width;
        line->sortingOrder = layer;
        return line;
    };
    rules->glowLine = beamLine("BeamGlow", 0.34f, look::kEffects);
    rules->lineRenderer = beamLine("Beam", 0.11f, look::kEffects + 1);
    rules->coreLine = beamLine("BeamCore", 0.04f, look::kEffects + 2);
    // Set a little short of the walls' half-width, so the beam ends before it would be drawn over
    // the wall lines.
    rules->fieldHalfWidth = kBeamReach;

    // A square of 0.25 in the item's units: at the wave's laser scale of 0.2,
    // stretched by 40 × the half-length it spans the drawn beam end to end.
    ObjectRef zone = world.CreateObject("HitZone", laser);
    zone->SetTag("Merge");
    // No width yet, so the zone covers nothing until the beam stretches it. The sum is 0.25 × 0.2
    // × 40 = 2, so an x scale of 40 × half-length gives twice the half-length, the full beam.
    zone->SetLocalScale({0, 1, 1});
    zone->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
    Ref<BoxCollider2D> box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({0.25f, 0.25f});
    box->SetTrigger(true);
    rules->collider = zone;
    return laser;
}

namespace {

// Both streaks of a ball come from here and differ in width, opacity and length. They are children
// of the ball because BallTrail reads its parent for speed, pose and colour.
ObjectRef MakeTrail(World& world, std::string name, ObjectRef ball, float headWidth, float headAlpha,
                    float secondsBehind) {
    ObjectRef trail = world.CreateObject(std::move(name), ball);
    Ref<BallTrail> streak = trail->AddComponent<BallTrail>();
    streak->headWidth = headWidth;
    streak->headAlpha = headAlpha;
    streak->secondsBehind = secondsBehind;
    streak->sortingOrder = look::kBalls - 1;
    // Starts switched off, so a new ball shows neither streak until one is turned on.
    trail->SetActive(false);
    return trail;
}

}  // namespace

// Indexed by skin id; ids the content leaves out wear skin 0.
std::vector<BallSkin> BallSkinsById(const GameContent& content) {
    // Starting at 0 makes room for skin 0 even when the content lists no skins.
    int32_t highest = 0;
    for (const BallSkinContent& skin : content.ballSkins) highest = std::max(highest, skin.id);
    std::vector<BallSkin> skins(static_cast<size_t>(highest) + 1);
    // Ids are used directly as indexes, so they must not be negative. If an id comes twice, the
    // later entry wins.
    for (const BallSkinContent& skin : content.ballSkins) skins[static_cast<size_t>(skin.id)] = {skin.picture, skin.color};
    const BallSkin first = skins[0];
    for (size_t id = 0; id < skins.size(); ++id) {
        // An empty picture marks a gap. With ids 0 and 2 the list has three places, and place 1
        // becomes a copy of skin 0.
        if (skins[id].picture.empty()) skins[id] = first;
    }
    return skins;
}

// The ball starts in skin 0 but carries the whole list, so it can change skin later by id without
// the content.
ObjectRef BuildBallTemplate(World& world, const GameContent& content) {
    const std::vector<BallSkin> skins = BallSkinsById(content);
    ObjectRef ball = MakeSprite(world, "Ball", world.TemplateRoot(), skins[0].picture, {}, 1, skins[0].color,
                                look::kBalls);
    ball->SetTag("Ball");
    AddBallGlow(world, ball);
    AddBallBody(ball);

    Ref<Ball> rules = ball->AddComponent<Ball>();
    // The recall's streak is faint and short; a boosted shot's is full and long.
    rules->trail = MakeTrail(world, "Trail", ball, 0.45f, 0.4f, 0.05f);
    // At a speed of 10 the recall's streak is 0.5 units long and this one 0.8. Both stop growing
    // at BallTrail's default limit of 1.2, reached at speeds of 24 and 15.
    rules->trailBooster = MakeTrail(world, "BoosterTrail", ball, 0.8f, 0.75f, 0.08f);
    // The sound is made once here; copies of the pointer share the same samples.
    rules->music = std::make_shared<const SoundClip>(SynthesizeHitSound());
    rules->ballSkinSprites = skins;
    return ball;
}

// Start speed times lifetime shows the difference in spread: about 2.8 × 0.45 = 1.26 units for the
// short sparks and 3.6 × 0.6 = 2.16 for the wide ones, leaving gravity aside.
std::vector<ObjectRef> BuildExplosionTemplates(World& world) {
    struct Burst {
        const char* name;
        int count;
        float speed, lifetime, width, streak;
    };
    // Crisp sparks in the block's colour: a quick crackle of short ones and a
    // wider spray of longer ones; each destroyed block takes one.
    constexpr Burst kBursts[] = {{"Explosion", 26, 2.8f, 0.45f, 0.17f, 0.08f},
                                 {"Explosion Wide", 34, 3.6f, 0.6f, 0.14f, 0.1f}};
    std::vector<ObjectRef> templates;
    for (const Burst& burst : kBursts) {
        ObjectRef object = world.CreateObject(burst.name, world.TemplateRoot());
        Ref<ParticleEffect> effect = object->AddComponent<ParticleEffect>();
        effect->burstCount = burst.count;
        effect->startSpeed = burst.speed;
        effect->lifetime = burst.lifetime;
        effect->startSize = burst.width;
        effect->streakSeconds = burst.streak;
        effect->gravity = 1.5f;
        // BurstWhenPlaced starts the burst instead. Playing on enable would set it off before the
        // copy is moved and tinted.
        effect->playOnEnable = false;
        effect->removeWhenDone = true;
        effect->sortingOrder = look::kSparks;
        object->AddComponent<BurstWhenPlaced>();
        templates.push_back(object);
    }
    return templates;
}

// Builds one cheer for each row of the table and registers it under the row's number,
// "perfectWave0" to "perfectWave2". Reordering the rows changes which caption a name brings up.
void RegisterWaveClearEffects(World& world) {
    struct Cheer {
        const char* caption;
        Color color;
    };
    const Cheer kCheers[] = {{"PERFECT!", Color::FromBytes(120, 230, 255)},
                             {"WAVE CLEAR!", Color::FromBytes(120, 255, 170)},
                             {"AWESOME!", Color::FromBytes(255, 140, 200)}};
    for (size_t i = 0; i < std::size(kCheers); ++i) {
        ObjectRef effect = world.CreateObject("PerfectWave" + std::to_string(i), world.TemplateRoot());
        // The halo takes the caption's colour at 0.22 opacity and sits one layer below both texts,
        // so it never covers them.
        MakeSprite(world, "Glow", effect, names::kGlow, {0, 0.1f, 0.1f}, 3.6f,
                   {kCheers[i].color.r, kCheers[i].color.g, kCheers[i].color.b, 0.22f}, look::kEffects);
        // The first text is the caption, the second takes the bonus.
        MakeText(world, "Caption", effect, kCheers[i].caption, {0, 0.38f, 0}, 0.62f, kCheers[i].color,
                 look::kEffects + 1);
        // Only a placeholder amount; gold in every cheer, whatever the caption's colour.
        MakeText(world, "Bonus", effect, "+ 0", {0, -0.36f, 0}, 0.5f, kBonusGold, look::kEffects + 1);
        effect->AddComponent<WaveClearEffect>();
        world.Reserve(effect, 2);  // one cheer at a time, and the next one early
        world.RegisterTemplate("perfectWave" + std::to_string(i), effect);
    }
}

}  // namespace volley::shell
