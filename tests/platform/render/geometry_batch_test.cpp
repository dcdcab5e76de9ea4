#include <gtest/gtest.h>

#include <SDL.h>

#include <array>

#include "platform/render/geometry_batch.h"
#include "platform/render/sdl_resources.h"

namespace volley::platform {
namespace {

// A 32 x 32 software target with two one-colour textures.
class Batching : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        red = Solid(255, 0, 0);
        green = Solid(0, 255, 0);
    }
    void TearDown() override { SDL_DestroyRenderer(renderer); }

    SDL_Texture* Solid(Uint8 r, Uint8 g, Uint8 b) {
        SurfacePtr pixels = MakeRgbaSurface(4, 4);
        SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, r, g, b, 255));
        return SDL_CreateTextureFromSurface(renderer, pixels.get());
    }
    static std::array<SDL_Vertex, 4> Square(float x, float y, float side) {
        const SDL_Color white{255, 255, 255, 255};
        return {SDL_Vertex{{x, y}, white, {0, 0}}, SDL_Vertex{{x + side, y}, white, {1, 0}},
                SDL_Vertex{{x + side, y + side}, white, {1, 1}}, SDL_Vertex{{x, y + side}, white, {0, 1}}};
    }
    const Uint8* At(int x, int y) const {
        return static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
    }

    SurfacePtr target = MakeRgbaSurface(32, 32);
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* red = nullptr;
    SDL_Texture* green = nullptr;
};

TEST_F(Batching, DrawsOfOneTextureAndBlendGoOutAsOneCall) {
    GeometryBatch batch(renderer);
    for (float x : {0.f, 8.f, 16.f}) batch.AddFan(red, SDL_BLENDMODE_NONE, Square(x, 0, 8));
    batch.AddFan(green, SDL_BLENDMODE_NONE, Square(0, 16, 8));
    batch.AddFan(green, SDL_BLENDMODE_BLEND, Square(8, 16, 8));
    EXPECT_EQ(At(20, 4)[0], 0) << "nothing reaches the target before the flush";
    batch.Flush();
    EXPECT_EQ(batch.Stats().drawCalls, 3) << "three reds in one call, then each change of texture or blend";
    EXPECT_NEAR(batch.Stats().pixels, 5 * 64, 1e-6);
    EXPECT_NEAR(batch.Stats().blendedPixels, 64, 1e-6);
    EXPECT_EQ(At(20, 4)[0], 255);
    EXPECT_EQ(At(12, 20)[1], 255);

    const DrawStats frame = batch.TakeStats();
    EXPECT_EQ(frame.drawCalls, 3);
    EXPECT_EQ(batch.Stats().drawCalls, 0) << "a new frame counts afresh";
}

TEST_F(Batching, CountsOnlyThePixelsInsideTheClip) {
    GeometryBatch batch(renderer);
    const SDL_Rect clip{0, 0, 32, 10};
    batch.SetClip(&clip);
    batch.AddFan(red, SDL_BLENDMODE_NONE, Square(4, 4, 8));  // rows 4 to 12, six of them inside
    batch.Flush();
    EXPECT_NEAR(batch.Stats().pixels, 6 * 8, 1e-3);
    EXPECT_EQ(At(6, 8)[0], 255);
    EXPECT_EQ(At(6, 11)[0], 0) << "below the clip nothing lands";
    batch.SetClip(nullptr);
}

TEST_F(Batching, KeepsTheOrderOfDrawsAcrossTextures) {
    GeometryBatch batch(renderer);
    batch.Clear({0, 0, 255, 255});
    batch.AddFan(red, SDL_BLENDMODE_NONE, Square(0, 0, 16));
    batch.AddFan(green, SDL_BLENDMODE_NONE, Square(4, 4, 8));
    batch.AddFan(red, SDL_BLENDMODE_NONE, Square(6, 6, 2));
    batch.Flush();
    EXPECT_EQ(At(1, 1)[0], 255);
    EXPECT_EQ(At(5, 5)[1], 255) << "green lies over the first red";
    EXPECT_EQ(At(6, 6)[0], 255) << "and the last red over green";
    EXPECT_EQ(At(20, 20)[2], 255) << "the clear went first";
}

}  // namespace
}  // namespace volley::platform
