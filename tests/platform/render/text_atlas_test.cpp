#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "platform/render/sdl_resources.h"
#include "platform/render/text_atlas.h"

namespace volley::platform {
namespace {

bool Overlap(const TextAtlas::Cell& a, const TextAtlas::Cell& b) {
    return a.x < b.x + b.cellWidth && b.x < a.x + a.cellWidth && a.y < b.y + b.cellHeight && b.y < a.y + a.cellHeight;
}

class Atlas : public ::testing::Test {
protected:
    void SetUp() override { renderer = SDL_CreateSoftwareRenderer(target.get()); }
    void TearDown() override { SDL_DestroyRenderer(renderer); }
    SurfacePtr target = MakeRgbaSurface(8, 8);
    SDL_Renderer* renderer = nullptr;
};

TEST_F(Atlas, CellsNeverOverlapAndAFreedOneReturnsOnlyAfterTheFrame) {
    TextAtlas atlas(renderer);
    const std::optional<TextAtlas::Cell> a = atlas.Place(120, 40), b = atlas.Place(90, 38), c = atlas.Place(60, 70);
    ASSERT_TRUE(a && b && c);
    EXPECT_FALSE(Overlap(*a, *b));
    EXPECT_FALSE(Overlap(*a, *c));
    EXPECT_FALSE(Overlap(*b, *c));
    EXPECT_EQ(a->y, b->y) << "texts of nearly one height share a shelf";

    atlas.Free(*a);
    const std::optional<TextAtlas::Cell> early = atlas.Place(100, 40);
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->x == a->x && early->y == a->y) << "a draw of this frame may still show the freed cell";
    atlas.EndFrame();
    const std::optional<TextAtlas::Cell> later = atlas.Place(100, 40);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->x, a->x);
    EXPECT_EQ(later->y, a->y);
    EXPECT_EQ(later->width, 100);
}

TEST_F(Atlas, SaysWhenItIsFull) {
    TextAtlas atlas(renderer);
    EXPECT_FALSE(atlas.Place(TextAtlas::kSize + 1, 10));
    int placed = 0;
    while (atlas.Place(TextAtlas::kSize, 512)) ++placed;
    EXPECT_EQ(placed, TextAtlas::kSize / 512);
    EXPECT_FALSE(atlas.Place(10, 10));
}

}  // namespace
}  // namespace volley::platform
