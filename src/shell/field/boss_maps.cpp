#include "shell/field/boss_maps.h"

#include <algorithm>
#include <string>

#include "battlefield/block.h"
#include "battlefield/block_label_room.h"
#include "battlefield/boss_modifier.h"
#include "battlefield/move_down.h"
#include "engine/render/text_mesh.h"
#include "platform/render/picture_painter.h"
#include "shell/field/block_tint.h"
#include "shell/field/game_templates.h"
#include "shell/look/look.h"

namespace volley::shell {
namespace {

using namespace platform;

// The boss's number stands this tall in the world, whatever its size.
constexpr std::array<float, 3> kBossTextHeights{0.6f, 0.54f, 0.46f};
constexpr float kBossCaptionHeight = 0.2f;
// In the boss's own units, up from its centre.
constexpr float kCaptionY = 0.3f;
constexpr float kNumberY = -0.1f;
// Half a line of the face, in font heights: the caption reaches that far down.
constexpr float kCaptionHalfLine = 0.6f;
// Cells of a piece are the grid's less the gap between blocks.
constexpr float kGap = kWaveCell - kPieceScale;

struct Cells {
    size_t left = 0, top = 0, right = 0, bottom = 0;
};

// The grid cell (column x, row y from the top) in the map's own units,
// rows centred on the map.
Vec3 CellCentre(float x, float y, size_t rows) {
    const float middleRow = (static_cast<float>(rows) - 1) * 0.5f;
    return {(x - 3) * kWaveCell + kWaveGridOffsetX, (middleRow - y) * kWaveCell, 0};
}

Cells BossCells(const std::vector<std::string>& rows) {
    Cells cells{kWaveGridColumns, rows.size(), 0, 0};
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] != 'B') continue;
            cells.left = std::min(cells.left, x), cells.right = std::max(cells.right, x);
            cells.top = std::min(cells.top, y), cells.bottom = std::max(cells.bottom, y);
        }
    }
    return cells;
}

BlockLook ContentLook(const GameContent& content, const std::string& shape) {
    for (const BlockTemplateContent& entry : content.blockTemplates) {
        if (entry.shape == shape) {
            BlockLook look = LookOf(entry);
            look.rotation = 0;
            return look;
        }
    }
    BlockTemplateContent fallback{shape, content.blockTemplates.front().fontSizes, true, 0};
    return LookOf(fallback);
}

void PlacePiece(World& world, ObjectRef map, const BlockLook& look, Vec3 at) {
    Ref<Block> block = MakeBlock(world, map, look);
    block->Object().AddComponent<BlockTint>();
    block->Object().SetLocalPosition(at);
    block->Object().SetLocalScale({kPieceScale, kPieceScale, kPieceScale});
}

void PlaceBoss(World& world, ObjectRef map, const BossMapContent& content, const BlockLook& square) {
    const std::vector<std::string>& rows = content.rows;
    const Cells cells = BossCells(rows);
    const float wide = static_cast<float>(cells.right - cells.left + 1) * kWaveCell - kGap;
    const float tall = static_cast<float>(cells.bottom - cells.top + 1) * kWaveCell - kGap;
    BlockLook look = square;
    look.type = BlockType::BossBlock;
    look.picture = picture_names::kBlockSquareFaded;
    look.color = content.bossColor;
    for (size_t i = 0; i < 3; ++i) look.fontSizes[i] = kBossTextHeights[i] / tall;

    Ref<Block> boss = MakeBlock(world, map, look);
    GameObject& piece = boss->Object();
    piece.SetName("Boss " + content.name);
    const float midX = static_cast<float>(cells.left + cells.right) * 0.5f;
    const float midY = static_cast<float>(cells.top + cells.bottom) * 0.5f;
    piece.SetLocalPosition(CellCentre(midX, midY, rows.size()));
    piece.SetLocalScale({wide, tall, 1});
    piece.AddComponent<BossModifier>()->multiplier = content.multiplier;
    // The number sits a little low, under the caption, and keeps clear of it.
    Ref<TextMesh> number = piece.GetComponentInChildren<TextMesh>(true);
    number->Object().SetLocalPosition({0, kNumberY, 0});
    const float captionBottom = kCaptionY - kBossCaptionHeight * kCaptionHalfLine / tall;
    const float half = block_label_room::SquareHalf();
    number->room = block_label_room::Box({}, {half, std::min(kNumberY + half, captionBottom - kNumberY)});
    // After the hit points, so the block finds its number first.
    ObjectRef caption = world.CreateObject("Caption", piece.Handle());
    caption->SetLocalPosition({0, kCaptionY, 0});
    Ref<TextMesh> text = caption->AddComponent<TextMesh>();
    text->text = "BOSS";
    text->fontSize = kBossCaptionHeight / tall;
    text->color = content.bossColor;
    text->sortingOrder = look::kLabels;
}

ObjectRef BuildMap(World& world, const GameContent& content, const BossMapContent& map) {
    ObjectRef group = world.CreateObject("Boss Map " + map.name, world.TemplateRoot());
    group->AddComponent<MoveDown>()->SetLaserCount(0);  // maps hold no lasers
    const BlockLook square = ContentLook(content, "square");
    const BlockLook triangle = ContentLook(content, "triangle");
    for (size_t y = 0; y < map.rows.size(); ++y) {
        for (size_t x = 0; x < map.rows[y].size(); ++x) {
            const Vec3 at = CellCentre(static_cast<float>(x), static_cast<float>(y), map.rows.size());
            switch (map.rows[y][x]) {
                case 'S': PlacePiece(world, group, square, at); break;
                case 'T': {
                    // Right angles face outwards, so the map stays symmetric.
                    BlockLook turned = triangle;
                    turned.rotation = x < kWaveGridColumns / 2 ? 0 : 90;
                    PlacePiece(world, group, turned, at);
                    break;
                }
                default: break;
            }
        }
    }
    PlaceBoss(world, group, map, square);
    return group;
}

}  // namespace

std::vector<ObjectRef> BuildBossMaps(World& world, const GameContent& content) {
    std::vector<ObjectRef> maps;
    for (const BossMapContent& map : content.bossMaps) maps.push_back(BuildMap(world, content, map));
    return maps;
}

}  // namespace volley::shell
