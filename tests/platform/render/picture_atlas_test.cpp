/*
 * Checks that PictureAtlas packs small pictures into shared texture pages without changing a
 * texel. Each test builds an atlas on a software renderer, asks Find for a picture's place, then
 * compares texels drawn from that place with the picture's own pixels. A place names a texture and
 * a uv rectangle, which TexelAt turns back into page pixels. The pictures are patterned, so a read
 * one texel off inside a picture gives a different value.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/detail/picture_atlas.h"
#include "platform/render/detail/sdl_resources.h"

namespace volley::platform {
namespace {

// A picture with a different colour in every pixel, so a misplaced or
// misread texel shows.
Picture Patterned(std::string name, int width, int height) {
    SurfacePtr pixels = MakeRgbaSurface(width, height);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < width; ++x) {
            // Both factors are odd, so red and green repeat only after 256 columns or rows even
            // though they wrap: x = 39 gives 273, stored as 17.
            row[x * 4 + 0] = Uint8(x * 7);
            row[x * 4 + 1] = Uint8(y * 5);
            row[x * 4 + 2] = Uint8(x + y);
            row[x * 4 + 3] = 255;
        }
    }
    return Picture(std::move(name), std::move(pixels));
}

class PictureAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The atlas goes first, because SDL_DestroyRenderer also frees the renderer's textures.
        // The surface in target is a member, so it outlasts both.
        atlas.reset();
        SDL_DestroyRenderer(renderer);
    }
    // The atlas's texels under place, copied 1:1 onto the target and read back.
    Uint32 TexelAt(const PictureAtlas::Place& place, int x, int y) {
        const float size = PictureAtlas::kPageSize;
        // The offset may lie outside the picture: x = -1 reads the column just left of it, which
        // is how the tests reach the border.
        const SDL_Rect from{int(place.uv.u0 * size) + x, int(place.uv.v0 * size) + y, 1, 1};
        const SDL_Rect to{0, 0, 1, 1};
        // Without blending the texel replaces the target pixel, alpha included, so nothing from an
        // earlier read mixes in.
        SDL_SetTextureBlendMode(place.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, place.texture, &from, &to);
        SDL_RenderFlush(renderer);
        // Starts at 0, which no patterned pixel equals, their alpha being 255.
        Uint32 read = 0;
        SDL_RenderReadPixels(renderer, &to, SDL_PIXELFORMAT_RGBA32, &read, 4);
        return read;
    }
    static Uint32 PixelOf(const Picture& picture, int x, int y) {
        const auto* row = static_cast<const Uint8*>(picture.Pixels()->pixels) + y * picture.Pixels()->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * 4, 4);
        return value;
    }

    SurfacePtr target = MakeRgbaSurface(8, 8);
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<PictureAtlas> atlas;
};

TEST_F(PictureAtlasTest, KeepsEachPictureWholeInItsOwnPlaceWithItsEdgesRepeatedRound) {
    atlas = std::make_unique<PictureAtlas>(renderer);
    const Picture a = Patterned("a", 40, 24), b = Patterned("b", 24, 40);
    const std::optional<PictureAtlas::Place> placeA = atlas->Find(a), placeB = atlas->Find(b);
    ASSERT_TRUE(placeA && placeB);
    EXPECT_EQ(placeA->texture, placeB->texture) << "drawn from one texture, so taking turns costs no switch";
    EXPECT_FLOAT_EQ((placeA->uv.u1 - placeA->uv.u0) * PictureAtlas::kPageSize, 40.f);
    EXPECT_FLOAT_EQ((placeA->uv.v1 - placeA->uv.v0) * PictureAtlas::kPageSize, 24.f);
    // Two places are apart if, on either axis, one ends before or exactly where the other begins.
    const bool apart = placeA->uv.u1 <= placeB->uv.u0 || placeB->uv.u1 <= placeA->uv.u0 ||
                       placeA->uv.v1 <= placeB->uv.v0 || placeB->uv.v1 <= placeA->uv.v0;
    EXPECT_TRUE(apart);
    EXPECT_EQ(atlas->Find(a)->uv.u0, placeA->uv.u0) << "a picture is placed once";

    for (auto [x, y] : {std::pair{0, 0}, std::pair{39, 0}, std::pair{17, 11}, std::pair{39, 23}}) {
        EXPECT_EQ(TexelAt(*placeA, x, y), PixelOf(a, x, y)) << x << "," << y;
    }
    // Filtering at the border reads the edge again, as a texture of its own would.
    EXPECT_EQ(TexelAt(*placeA, -1, 5), PixelOf(a, 0, 5));
    // Column 40 is one past the last, so it must repeat column 39: in row 5 that is red 17, green
    // 25, blue 44.
    EXPECT_EQ(TexelAt(*placeA, 40, 5), PixelOf(a, 39, 5));
    EXPECT_EQ(TexelAt(*placeA, 3, -1), PixelOf(a, 3, 0));
    EXPECT_EQ(TexelAt(*placeA, 3, 24), PixelOf(a, 3, 23));
    EXPECT_EQ(TexelAt(*placeB, 23, 39), PixelOf(b, 23, 39));
}

TEST_F(PictureAtlasTest, LeavesLargePicturesOutAndOpensAPageWhenOneIsFull) {
    atlas = std::make_unique<PictureAtlas>(renderer);
    // One side over the limit is enough to be refused, however short the other is.
    const Picture large = Patterned("background", PictureAtlas::kLargestSide + 1, 8);
    EXPECT_FALSE(atlas->Find(large));
    // Cells of the largest side with their border: fewer than 16 fit a page.
    std::vector<Picture> pictures;
    for (int i = 0; i < 16; ++i) pictures.push_back(Patterned("p" + std::to_string(i), 256, 256));
    std::set<SDL_Texture*> textures;
    for (const Picture& picture : pictures) {
        std::optional<PictureAtlas::Place> place = atlas->Find(picture);
        ASSERT_TRUE(place);
        textures.insert(place->texture);
    }
    // Two textures for sixteen pictures: one page took at least eight, and neither took all.
    EXPECT_EQ(textures.size(), 2u);
    EXPECT_EQ(atlas->PageCount(), 2u);
    // The pattern at (200, 100) is red 120, green 244, blue 44 after wrapping.
    EXPECT_EQ(TexelAt(*atlas->Find(pictures.back()), 200, 100), PixelOf(pictures.back(), 200, 100));
}

}  // namespace
}  // namespace volley::platform
