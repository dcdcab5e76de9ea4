/*
 * Draws small squares through GeometryBatch into a surface in memory, then checks the pixels and
 * the counted calls and pixels. A test records with Clear, SetClip and AddFan; nothing is drawn
 * until Flush, and TakeStats then closes the frame's counts. The first tests cover how draws are
 * joined into calls without changing the picture. The later ones run several frames on one batch,
 * since what it copies, draws again or leaves out depends on the frames before.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/render/detail/geometry_batch.h"
#include "platform/render/detail/sdl_resources.h"
#include "platform/render/detail/texture_changes.h"

namespace volley::platform {
namespace {

// A 32 x 32 software target with two one-colour textures.
class Batching : public ::testing::Test {
protected:
    void SetUp() override {
        // The software renderer draws straight into the target surface, so a test can read the
        // result from memory after a flush.
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        red = Solid(255, 0, 0);
        green = Solid(0, 255, 0);
    }
    // Destroying the renderer also frees the textures made with it. The target is a member and
    // outlives this call, as the renderer needs it.
    void TearDown() override { SDL_DestroyRenderer(renderer); }

    SDL_Texture* Solid(Uint8 r, Uint8 g, Uint8 b) {
        SurfacePtr pixels = MakeRgbaSurface(4, 4);
        SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, r, g, b, 255));
        // The texture has its own copy of the pixels, so the surface may go when this returns.
        return SDL_CreateTextureFromSurface(renderer, pixels.get());
    }
    // Corners run clockwise from the top left, with the texture stretched once over the square. At
    // whole coordinates it fills side times side pixels, and the far edges belong to the
    // neighbour.
    static std::array<SDL_Vertex, 4> Square(float x, float y, float side) {
        const SDL_Color white{255, 255, 255, 255};
        return {SDL_Vertex{{x, y}, white, {0, 0}}, SDL_Vertex{{x + side, y}, white, {1, 0}},
                SDL_Vertex{{x + side, y + side}, white, {1, 1}}, SDL_Vertex{{x, y + side}, white, {0, 1}}};
    }
    // Rows are pitch bytes apart, which need not be 32 times 4. In the bytes returned, 0 is red, 1
    // is green and 2 is blue.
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
    // Five squares of 8 by 8 make 320 pixels, and just the last of them is blended.
    EXPECT_NEAR(batch.Stats().pixels, 5 * 64, 1e-6);
    EXPECT_NEAR(batch.Stats().blendedPixels, 64, 1e-6);
    EXPECT_EQ(At(20, 4)[0], 255);
    EXPECT_EQ(At(12, 20)[1], 255);

    // Unlike Stats, TakeStats also sets the counts back to zero.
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
    // The clip keeps rows 0 to 9 and the square covers 4 to 11, so rows 4 to 9 remain: six rows of
    // eight pixels.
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
    // This pixel lies in the first red and the green but outside the last red; the next one
    // checked lies in all three.
    EXPECT_EQ(At(5, 5)[1], 255) << "green lies over the first red";
    EXPECT_EQ(At(6, 6)[0], 255) << "and the last red over green";
    EXPECT_EQ(At(20, 20)[2], 255) << "the clear went first";
}

// Which draws become one call: a draw joins the last call of its texture and
// blend unless something drawn since then overlaps it.
TEST_F(Batching, JoinsEarlierCallsOnlyPastDrawsItDoesNotOverlap) {
    struct Step {
        bool red;
        float x, y, side;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int calls;
    };
    // Touching edges count as overlap. In the third case the second red touches the green at x 16
    // and starts a third call; the next green touches that red at y 8 and starts a fourth. The
    // last red is clear of that green, so it joins the third call and the total stays at 4.
    const std::vector<Case> cases{
        {"red and green apart, taking turns", {{true, 0, 0, 6}, {false, 8, 0, 6}, {true, 16, 0, 6},
                                               {false, 24, 0, 6}, {true, 0, 16, 6}}, 2},
        {"the second red lies on green", {{true, 0, 0, 16}, {false, 4, 4, 8}, {true, 6, 6, 2}}, 3},
        {"touching edges keep their order", {{true, 0, 0, 8}, {false, 8, 0, 8}, {true, 16, 0, 8}, {false, 16, 8, 8},
                                             {true, 0, 8, 8}}, 4},
        {"one overlap among many in between", {{true, 0, 0, 4}, {false, 20, 20, 4}, {false, 10, 10, 4},
                                               {true, 11, 11, 2}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeometryBatch batch(renderer);
        batch.Clear({0, 0, 255, 255});
        for (const Step& step : c.steps) batch.AddFan(step.red ? red : green, SDL_BLENDMODE_NONE, Square(step.x, step.y, step.side));
        batch.Flush();
        EXPECT_EQ(batch.Stats().drawCalls, c.calls);
        // Whatever joined what, each pixel shows the last draw over it.
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                int expected = 0;  // blue: the clear
                for (const Step& step : c.steps) {
                    if (float(x) >= step.x && float(x) < step.x + step.side && float(y) >= step.y &&
                        float(y) < step.y + step.side) {
                        expected = step.red ? 1 : 2;
                    }
                }
                const Uint8* p = At(x, y);
                const int shown = p[0] == 255 ? 1 : p[1] == 255 ? 2 : 0;
                ASSERT_EQ(shown, expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(Batching, NoDrawJoinsACallAcrossAClipOrAClear) {
    GeometryBatch batch(renderer);
    batch.AddFan(red, SDL_BLENDMODE_NONE, Square(0, 0, 8));
    // The clip is as large as the target, so it hides nothing. It is the change of clip alone that
    // must keep the second red out of the first call.
    const SDL_Rect clip{0, 0, 32, 32};
    batch.SetClip(&clip);
    batch.AddFan(red, SDL_BLENDMODE_NONE, Square(16, 0, 8));
    batch.Clear({0, 0, 255, 255});
    batch.AddFan(red, SDL_BLENDMODE_NONE, Square(0, 16, 8));
    batch.Flush();
    batch.SetClip(nullptr);
    EXPECT_EQ(batch.Stats().drawCalls, 3);
    EXPECT_EQ(At(4, 4)[2], 255) << "the clear covers what was drawn before it";
    EXPECT_EQ(At(4, 20)[0], 255);
}

// A field under a panel: drawn directly while it changes, drawn into a
// texture once it is recorded the same twice running, then copied from there;
// whatever it shows never goes stale.
TEST_F(Batching, AFrozenPartUnderAPanelIsDrawnOnceThenCopiedWhileItStaysTheSame) {
    GeometryBatch batch(renderer);
    // The two squares before FreezeBelow are the part that may be kept as a texture; the one after
    // it is drawn anew in each frame.
    auto frame = [&](float fieldX) {
        batch.Clear({0, 0, 0, 255});
        batch.AddFan(red, SDL_BLENDMODE_NONE, Square(fieldX, 0, 16));
        batch.AddFan(green, SDL_BLENDMODE_NONE, Square(16, 0, 16));
        batch.FreezeBelow();
        batch.AddFan(red, SDL_BLENDMODE_NONE, Square(8, 20, 8));  // the panel, which may not join the field's call
        batch.Flush();
        return batch.TakeStats();
    };
    auto expectPixels = [&](float fieldX, const char* when) {
        EXPECT_EQ(At(int(fieldX) + 2, 4)[0], 255) << when;
        EXPECT_EQ(At(20, 4)[1], 255) << when;
        EXPECT_EQ(At(10, 22)[0], 255) << when;
        // This spot is covered by the clear alone. The target is filled with grey before each
        // frame, so a copy that left the clear out would show 18 here, not 0.
        EXPECT_EQ(At(2, 28)[0] + At(2, 28)[1], 0) << when;
    };
    const double screen = 32.0 * 32.0;
    struct Step {
        const char* when;
        float fieldX;
        bool textureChanged;
        int64_t drawCalls;
        double pixels;
    };
    // Drawn directly, a frame takes three calls: two for the field and one for the panel, with 256
    // pixels for each field square and 64 for the panel. The frame that fills the texture adds the
    // copy as a fourth call, while its pixel figure stays at 576. Later frames need the copy and
    // the panel, two calls and 1024 + 64 pixels. A move or a changed texture starts the sequence
    // over.
    for (const Step& step : {Step{"first frame: drawn as it is", 0, false, 3, 2 * 256 + 64},
                             Step{"the same again: drawn into the texture, then copied", 0, false, 4, 2 * 256 + 64},
                             Step{"the same a third time: only the copy", 0, false, 2, screen + 64},
                             Step{"still the same: the copy again", 0, false, 2, screen + 64},
                             Step{"the field moved: drawn as it is", 4, false, 3, 2 * 256 + 64},
                             Step{"a texture changed: drawn as it is", 4, true, 3, 2 * 256 + 64},
                             Step{"steady after the change: drawn into the texture", 4, false, 4, 2 * 256 + 64},
                             Step{"and copied", 4, false, 2, screen + 64}}) {
        if (step.textureChanged) NoteTextureChange();
        // Wipes the last frame's picture, so a part that was not drawn cannot pass on leftover
        // pixels.
        SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 9, 9, 9, 255));
        const DrawStats stats = frame(step.fieldX);
        EXPECT_EQ(stats.drawCalls, step.drawCalls) << step.when;
        EXPECT_NEAR(stats.pixels, step.pixels, 1e-6) << step.when;
        expectPixels(step.fieldX, step.when);
    }
}

// A backdrop over most of the screen: drawn while it changes, drawn into a
// texture once it is recorded the same twice running and copied from there
// after, while what moves over it is drawn every frame; a change to another
// texture leaves the copy standing, a change to its own does not.
TEST_F(Batching, ASteadyBackdropIsDrawnOnceThenCopiedUnderWhatMoves) {
    GeometryBatch batch(renderer);
    const double screen = 32.0 * 32.0;
    struct Step {
        const char* when;
        float backdropX;
        SDL_Texture* changed;  // a texture whose pixels changed before the frame, or none
        int64_t drawCalls;
        double pixels;
    };
    // The backdrop's 784 pixels and the moving square's 64 make 848. In the frame that fills the
    // texture, the copy of the whole screen adds 1024, which gives 1872.
    const double drawn = 28 * 28 + 64, drawnAndCopied = drawn + screen;
    // Two calls are the backdrop, drawn or copied, and the square over it; a third appears when
    // the backdrop is drawn into the texture and copied in the same frame. The backdrop covers 784
    // of 1024 pixels, more than half of the screen.
    for (const Step& step : {Step{"first frame: drawn as it is", 0, nullptr, 2, drawn},
                             Step{"the same again: drawn into the texture, then copied", 0, nullptr, 3, drawnAndCopied},
                             Step{"a third time: the copy", 0, nullptr, 2, screen + 64},
                             Step{"another texture changed: the copy still", 0, green, 2, screen + 64},
                             Step{"its own texture changed: drawn as it is", 0, red, 2, drawn},
                             Step{"steady after the change: drawn into the texture", 0, nullptr, 3, drawnAndCopied},
                             Step{"the backdrop moved: drawn as it is", 2, nullptr, 2, drawn},
                             Step{"steady where it moved: drawn into the texture", 2, nullptr, 3, drawnAndCopied},
                             Step{"and copied", 2, nullptr, 2, screen + 64}}) {
        if (step.changed) NoteTextureChange(step.changed);
        SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 9, 9, 9, 255));
        batch.Clear({0, 0, 255, 255});
        batch.AddFan(red, SDL_BLENDMODE_NONE, Square(step.backdropX, 0, 28));
        const float moving = float(step.drawCalls);  // moves every frame
        batch.AddFan(green, SDL_BLENDMODE_BLEND, Square(moving, 20, 8));
        batch.Flush();
        const DrawStats stats = batch.TakeStats();
        EXPECT_EQ(stats.drawCalls, step.drawCalls) << step.when;
        EXPECT_NEAR(stats.pixels, step.pixels, 1e-6) << step.when;
        EXPECT_EQ(At(int(step.backdropX) + 1, 2)[0], 255) << step.when << ": the backdrop";
        // The backdrop is 28 wide and starts at 2 at most, so it ends before column 30 and the
        // clear must show there, in copied frames too.
        EXPECT_EQ(At(30, 2)[2], 255) << step.when << ": the clear beside it";
        EXPECT_EQ(At(int(moving) + 4, 24)[1], 255) << step.when << ": what moves over it";
    }
}

// A clipped backdrop's copy reaches only the clip: the clear beside it stays.
TEST_F(Batching, AClippedBackdropsCopyStaysInsideTheClip) {
    GeometryBatch batch(renderer);
    const SDL_Rect field{0, 0, 24, 32};
    // The first frame starts unclipped, the others in the clip the one before left.
    for (int frame = 0; frame < 5; ++frame) {
        SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 9, 9, 9, 255));
        batch.SetClip(nullptr);
        // Cleared with the clip off, so the strip right of the clip is blue and the test can tell
        // if the copy spills into it.
        batch.Clear({0, 0, 255, 255});
        batch.SetClip(&field);
        batch.AddFan(red, SDL_BLENDMODE_NONE, Square(0, 0, 32));
        batch.Flush();
        const DrawStats stats = batch.TakeStats();
        // Frame 0 begins with another clip than the rest, so frames 1 and 2 are the first equal
        // pair and the bare copy comes from frame 3 on. It counts 24 by 32 pixels, not the full
        // 1024.
        if (frame >= 3) {
            EXPECT_NEAR(stats.pixels, 24 * 32, 1e-6) << "frame " << frame << ": the copy of the clip alone";
        }
        EXPECT_EQ(At(2, 2)[0], 255) << "frame " << frame;
        EXPECT_EQ(At(28, 2)[2], 255) << "frame " << frame << ": the clear outside the clip";
        // The red square is 32 wide and would cover this spot without the clip, so red here would
        // mean that the copy went too far.
        EXPECT_EQ(At(28, 2)[0], 0) << "frame " << frame << ": the clear outside the clip";
    }
}

// A backdrop covering less than half of the screen is not worth a copy of all of it.
TEST_F(Batching, ASmallFirstCallIsDrawnEveryFrame) {
    GeometryBatch batch(renderer);
    for (int frame = 0; frame < 4; ++frame) {
        batch.Clear({0, 0, 0, 255});
        // A square of 16 by 16 is a quarter of the screen. Were it kept as a texture, the second
        // frame would take two calls, one to fill the texture and one to copy it.
        batch.AddFan(red, SDL_BLENDMODE_NONE, Square(0, 0, 16));
        batch.Flush();
        EXPECT_EQ(batch.TakeStats().drawCalls, 1) << "frame " << frame;
    }
}

// A frame the same as the one on screen is neither drawn nor presented.
TEST_F(Batching, AFrameThatRepeatsTheShownOneIsLeftUndrawn) {
    GeometryBatch batch(renderer);
    struct Step {
        const char* when;
        float x;
        bool textureChanged, screenLost, flushedEarly;
        bool repeats;
    };
    // A frame that was partly flushed early does not serve as the one to compare with, so the
    // frame after it is drawn although it looks the same. The next one can be left out again.
    for (const Step& step : {Step{"the first frame", 0, false, false, false, false},
                             Step{"the same again", 0, false, false, false, true},
                             Step{"and again", 0, false, false, false, true},
                             Step{"a draw moved", 4, false, false, false, false},
                             Step{"a texture changed", 4, true, false, false, false},
                             Step{"the screen lost its pixels", 4, false, true, false, false},
                             Step{"part of it already handed over", 4, false, false, true, false},
                             Step{"steady again", 4, false, false, false, false},
                             Step{"and repeated", 4, false, false, false, true}}) {
        if (step.textureChanged) NoteTextureChange();
        if (step.screenLost) batch.ForgetShownFrame();
        batch.Clear({0, 0, 0, 255});
        batch.AddFan(red, SDL_BLENDMODE_NONE, Square(step.x, 0, 8));
        // What has been flushed can no longer be held back, so this frame must not be reported as
        // a repeat.
        if (step.flushedEarly) batch.Flush();
        batch.AddFan(green, SDL_BLENDMODE_BLEND, Square(16, 16, 8));
        // Asked once the whole frame is recorded and before the final flush, as the answer decides
        // between Flush and Discard.
        const bool repeats = batch.RepeatsShownFrame();
        EXPECT_EQ(repeats, step.repeats) << step.when;
        if (repeats) {
            batch.Discard();
        } else {
            batch.Flush();
        }
        batch.TakeStats();
        // The target is not wiped between these frames, so after a discard this reads the pixels
        // that the last drawn frame left.
        EXPECT_EQ(At(int(step.x) + 2, 4)[0], 255) << step.when << ": the screen shows the frame";
    }
}

}  // namespace
}  // namespace volley::platform
