/*
 * Checks how the text atlas hands out cells, reuses freed ones, adds pages and picks its page
 * size, using SDL software renderers that draw into memory surfaces. A freed cell passes through a
 * waiting stage: it can be placed again only after EndFrame. Each atlas is built on a renderer
 * that must outlive it, so the tests end the atlas first.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "platform/render/detail/sdl_resources.h"
#include "platform/render/detail/text_atlas.h"

namespace volley::platform {
namespace {

bool Overlap(const TextAtlas::Cell& a, const TextAtlas::Cell& b) {
    // Compares the whole cells, not just the text sizes inside them. Pages are not compared, so
    // both cells must come from the same page.
    return a.x < b.x + b.cellWidth && b.x < a.x + a.cellWidth && a.y < b.y + b.cellHeight && b.y < a.y + a.cellHeight;
}

class Atlas : public ::testing::Test {
protected:
    // The renderer draws into `target`, which as a fixture member outlives it: TearDown destroys
    // the renderer before the members go.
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
    // This text is 100 by 40 and would fit the 120 wide cell just freed, so a different place
    // shows that the cell is held back.
    const std::optional<TextAtlas::Cell> early = atlas.Place(100, 40);
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->x == a->x && early->y == a->y) << "a draw of this frame may still show the freed cell";
    atlas.EndFrame();
    const std::optional<TextAtlas::Cell> later = atlas.Place(100, 40);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->x, a->x);
    EXPECT_EQ(later->y, a->y);
    // The width is that of the new text, not the 120 the reused cell was cut for.
    EXPECT_EQ(later->width, 100);
}

TEST_F(Atlas, AFullPageOpensAnotherUntilThereAreNoMore) {
    TextAtlas atlas(renderer);
    const int side = atlas.Side();
    EXPECT_FALSE(atlas.Place(side + 1, 10));
    int placed = 0;
    std::optional<TextAtlas::Cell> cell;
    // With a side of 512 the rows are 128 high, at y 0, 128, 256 and 384; the fifth goes to page 1
    // at y 0. The loop ends at the first refusal.
    while ((cell = atlas.Place(side, side / 4))) {
        EXPECT_EQ(cell->page, placed / 4) << "a page holds four such rows";
        EXPECT_EQ(cell->y, placed % 4 * (side / 4));
        ++placed;
    }
    EXPECT_EQ(placed, 4 * TextAtlas::kMostPages);
    // The rows filled each page to its edge, so even a small text finds no room.
    EXPECT_FALSE(atlas.Place(10, 10));
    for (int page = 0; page < TextAtlas::kMostPages; ++page) EXPECT_NE(atlas.Texture(page), nullptr) << page;
    EXPECT_EQ(atlas.Texture(TextAtlas::kMostPages), nullptr);
}

TEST(AtlasSide, FollowsTheOutputsLongerSide) {
    struct Case {
        int width, height, side;
    };
    // The rows cover the lower bound of 512, a longer side of 960 going up to 1024, one already at
    // 1024 that stays, and the upper bound of 2048 for an output 3840 long.
    for (const Case& c : {Case{8, 8, 512}, Case{540, 960, 1024}, Case{960, 540, 1024}, Case{1024, 600, 1024},
                          Case{1080, 1920, 2048}, Case{2160, 3840, 2048}}) {
        EXPECT_EQ(TextAtlas::SideFor(c.width, c.height), c.side) << c.width << "x" << c.height;
    }
}

TEST(AtlasSide, IsTakenFromTheRenderersOutput) {
    SurfacePtr target = MakeRgbaSurface(540, 960);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the atlas, and with it its use of the renderer, before the renderer
        // is destroyed.
        TextAtlas atlas(renderer);
        EXPECT_EQ(atlas.Side(), 1024);
    }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace volley::platform
