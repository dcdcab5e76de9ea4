#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battlefield/block.h"
#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/render/camera_2d.h"
#include "engine/render/text_mesh.h"
#include "foundations/decimal_value.h"
#include "platform/render/picture_painter.h"
#include "platform/render/text_cache.h"
#include "shell/game_scene_fixture.h"

namespace volley::shell {
namespace {

using platform::Vec2;
namespace names = platform::picture_names;

constexpr float kInner = names::kBlockEdge - names::kBlockRim;
const float kInnerSlant = -names::kBlockRim * std::sqrt(2.f);
constexpr float kRounding = 1e-4f;

// From 1 hit point to the largest the decimal type holds, through every
// font-size step and every suffix.
const std::array<const char*, 16> kHitPoints{"1",       "9",       "10",      "99",
                                             "100",     "999",     "1000",    "1234",
                                             "99999",   "999999",  "1234567", "987654321",
                                             "1000000000000000000000", "999999999999999999999999",
                                             "1000000000000000000000000",
                                             "79228162514264337593543950335"};

struct ScreenCase {
    const char* name;
    Vec2 output;
};
const std::array<ScreenCase, 3> kScreens{{{"small phone", {540, 960}},
                                          {"phone", {1080, 1920}},
                                          {"tall phone", {1080, 2400}}}};

Vec2 Turn(Vec2 v, float degrees) {
    const float r = degrees * platform::kDegToRad;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// A world point in the block's own units (its picture spans -0.5 to 0.5).
Vec2 InBlock(const platform::GameObject& block, Vec2 world) {
    const Vec2 from = Turn(world - block.WorldPosition().xy(), -block.WorldRotation());
    const platform::Vec3 scale = block.WorldScale();
    return {from.x / scale.x, from.y / scale.y};
}

bool InsideShape(BlockType type, Vec2 p) {
    const bool inSquare = std::abs(p.x) <= kInner + kRounding && std::abs(p.y) <= kInner + kRounding;
    if (type != BlockType::TriangleBlock) return inSquare;
    return inSquare && p.x + p.y <= kInnerSlant + kRounding;
}

struct DrawnLabel {
    std::array<Vec2, 4> corners;  // in the block's units
    int pixelSize = 0;
    int wantedSize = 0;
};

DrawnLabel DrawnAt(const platform::GameObject& block, platform::TextMesh& text, const platform::WorldView& view,
                   platform::TextCache& fonts) {
    const platform::TextStand stand = text.Stand(view, fonts);
    const Vec2 size = fonts.Measure(text.text, stand.pixelSize) * (1.f / view.pixelsPerUnit);
    const Vec2 centre = text.Object().WorldPosition().xy() + stand.shift;
    DrawnLabel drawn;
    drawn.pixelSize = stand.pixelSize;
    drawn.wantedSize = text.PixelSize(view);
    int i = 0;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) drawn.corners[size_t(i++)] = InBlock(block, centre + Vec2{sx * size.x, sy * size.y});
    return drawn;
}

// A copy of every block the game makes, live on the field: the wave
// templates in each turn and the bosses.
class BlockLabelTest : public testing::SceneTest {
protected:
    std::vector<platform::Ref<Block>> EveryKindOfBlock() {
        Open("Game");
        Frames(2);
        std::vector<platform::Ref<Block>> copies;
        for (const platform::Ref<Block>& original : platform::FindObjectsOf<Block>(true)) {
            if (original->Object().ActiveInHierarchy()) continue;
            platform::Ref<Block> copy = platform::Instantiate(original);
            copy->Object().SetActive(true);
            copy->Object().SetLocalPosition({0, 20, 0});  // above the field, out of the balls' way
            copies.push_back(copy);
        }
        Frames(1);
        return copies;
    }
};

// Every kind of block the game makes (the wave templates in each turn and
// the bosses' pieces), at every hit point count and phone size: the number
// as drawn lies inside the block's rim, and it is shrunk only where its
// largest size would not fit.
TEST_F(BlockLabelTest, EveryNumberStandsInsideItsBlock) {
    const std::vector<platform::Ref<Block>> blocks = EveryKindOfBlock();
    platform::TextCache fonts;
    const platform::WorldView base = platform::Camera2D::Main()->ViewFor({540, 960});
    ASSERT_GT(blocks.size(), 5u);
    int shrunk = 0;
    for (const platform::Ref<Block>& block : blocks) {
        platform::GameObject& object = block->Object();
        for (const char* hp : kHitPoints) {
            block->hp = DecimalValue::Parse(hp);
            block->HitByBall(0);
            platform::TextMesh& text = *block->hpText;
            for (const ScreenCase& screen : kScreens) {
                platform::WorldView view = base;
                view.pixelsPerUnit = base.pixelsPerUnit * screen.output.x / 540.f;
                const DrawnLabel drawn = DrawnAt(object, text, view, fonts);
                SCOPED_TRACE(object.Name() + " turned " + std::to_string(object.WorldRotation()) + ", " + hp +
                             " shown as " + text.text + ", " + screen.name);
                ASSERT_GT(drawn.pixelSize, 0);
                EXPECT_LE(drawn.pixelSize, drawn.wantedSize);
                for (Vec2 corner : drawn.corners) {
                    EXPECT_TRUE(InsideShape(block->blockType, corner)) << corner.x << ", " << corner.y;
                }
                if (drawn.pixelSize < drawn.wantedSize) ++shrunk;
            }
        }
    }
    // The long numbers do shrink; the test would pass vacuously otherwise.
    EXPECT_GT(shrunk, 0);
}

// A number that fits at its block's largest size keeps that size.
TEST_F(BlockLabelTest, ShortNumbersKeepTheirFullSize) {
    const std::vector<platform::Ref<Block>> blocks = EveryKindOfBlock();
    platform::TextCache fonts;
    const platform::WorldView view = platform::Camera2D::Main()->ViewFor({1080, 1920});
    for (const platform::Ref<Block>& block : blocks) {
        if (block->blockType != BlockType::SquareBlock) continue;
        block->hp = 7;
        block->HitByBall(0);
        const DrawnLabel drawn = DrawnAt(block->Object(), *block->hpText, view, fonts);
        EXPECT_EQ(drawn.pixelSize, drawn.wantedSize) << block->Object().Name();
    }
}

}  // namespace
}  // namespace volley::shell
