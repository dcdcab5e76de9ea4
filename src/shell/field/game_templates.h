#pragma once

#include <vector>

#include "battlefield/block_type.h"
#include "engine/world.h"
#include "platform/math_types.h"
#include "shell/content/game_content.h"
#include "shooter/ball.h"

namespace volley {
class Block;
}  // namespace volley

// The templates the game scene clones while it plays, all kept under the
// world's template root: blocks, the laser, the ball, explosions and the
// wave-clear effects. Block pictures are white shapes, tinted by the colour
// each block draws at set-up (see BlockTint).
namespace volley::shell {

inline constexpr float kWaveCell = 0.67f;  // the wave grid's spacing, world units
inline constexpr float kWaveGridOffsetX = -0.3f;
inline constexpr float kPieceScale = 0.55f;  // a wave's blocks, as placed

// One look of a block: its shape, how it is turned and typed, its picture
// (kept only by types that keep their own) and its colour.
struct BlockLook {
    std::string shape;  // as in the content file
    int32_t rotation = 0;
    BlockType type = BlockType::SquareBlock;
    std::string picture;
    platform::Color color = platform::Color::White();
    std::array<float, 3> fontSizes{};
    bool coloring = true;
};

// A block object under `parent`: pressable kinematic body with the shape's
// collider, its picture, the glow behind it, the hit-point text and the Block.
// The block picture with its glow painted around it (see picture_names), or
// the picture itself where there is none.
std::string_view GlowingPicture(std::string_view picture);
platform::Ref<Block> MakeBlock(platform::World& world, platform::ObjectRef parent, const BlockLook& look);
BlockLook LookOf(const BlockTemplateContent& content);

std::vector<platform::Ref<Block>> BuildBlockTemplates(platform::World& world, const GameContent& content);
platform::ObjectRef BuildLaserTemplate(platform::World& world);
platform::ObjectRef BuildBallTemplate(platform::World& world, const GameContent& content);

// The balls' skin pictures, indexed by skin id; ids the content leaves out
// wear skin 0. For any ball picture that follows the selection (Ball,
// ActiveSkinSprite).
std::vector<BallSkin> BallSkinsById(const GameContent& content);
std::vector<platform::ObjectRef> BuildExplosionTemplates(platform::World& world);
// The three effects named "perfectWave0" to "perfectWave2".
void RegisterWaveClearEffects(platform::World& world);

}  // namespace volley::shell
