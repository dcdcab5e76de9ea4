/*
 * Checks how a picture library finds, misses and refuses names, how a picture answers for pixels
 * outside it, and that its outline covers what can be seen. The library tests use blank 2 x 2
 * pictures, since just the names matter there. The outline test walks standard pictures pixel by
 * pixel and puts each visible one to Inside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/render/picture.h"
#include "platform/render/picture_painter.h"
#include "support/standard_pictures.h"

namespace volley::platform {
namespace {

Picture Blank(std::string name) { return Picture(std::move(name), MakeRgbaSurface(2, 2)); }

TEST(PictureLibrary, FindsByNameAndReportsMissingNamesClearly) {
    PictureLibrary library;
    library.Add(Blank("block_square"));
    library.Add(Blank("ball"));

    ASSERT_NE(library.Find("ball"), nullptr);
    EXPECT_EQ(library.Get("ball").Name(), "ball");
    EXPECT_EQ(library.Find("bal"), nullptr);
    try {
        library.Get("bg_3");
        FAIL() << "Get of a missing name must throw";
    } catch (const std::out_of_range& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("\"bg_3\""), std::string::npos) << message;
        EXPECT_NE(message.find("block_square"), std::string::npos) << "lists what is known: " << message;
    }
}

TEST(PictureLibrary, RefusesASecondPictureUnderOneName) {
    PictureLibrary library;
    const Picture& first = library.Add(Blank("ball"));
    EXPECT_THROW(library.Add(Blank("ball")), std::invalid_argument);
    EXPECT_EQ(library.Size(), 1u);
    // The reference from the first Add must still point at the stored picture after the refused
    // one.
    EXPECT_EQ(&library.Get("ball"), &first);
}

TEST(Picture, ReadsOutsideItsPixelsAsTransparent) {
    Picture picture = Blank("p");
    // In a 2 x 2 picture the valid coordinates are 0 and 1, so -1 and 2 are the nearest ones
    // outside.
    EXPECT_EQ(picture.PixelAt(-1, 0).a, 0);
    EXPECT_EQ(picture.PixelAt(0, 2).a, 0);
    EXPECT_THROW(Picture("empty", nullptr), std::invalid_argument);
}

// Inside or on the edge of a convex polygon, either winding.
bool Inside(const std::vector<Vec2>& polygon, Vec2 p) {
    bool anyLeft = false, anyRight = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // The cross product's sign tells on which side of edge a-b the point lies: for the edge
        // (0,0) to (1,0) and the point (0.5,0.5) it is 0.5. A point inside has no two edges
        // disagreeing, and values within 1e-5 count as on the edge.
        const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyLeft |= side > 1e-5f;
        anyRight |= side < -1e-5f;
    }
    return !(anyLeft && anyRight);
}

TEST(Picture, OutlineHoldsEveryVisiblePixelAndSparesRoundCorners) {
    namespace names = picture_names;
    struct Case {
        std::string_view name;
        bool spares;  // the outline is smaller than the rectangle
    };
    for (const Case& c : {Case{names::kGlow, true}, Case{names::kBall, true}, Case{names::kRing, true},
                          Case{names::kBlockSquare, false}, Case{names::kBlockTriangle, true}}) {
        const Picture& picture = testing::StandardPictures().Get(c.name);
        const std::vector<Vec2>& outline = picture.Outline();
        // A plain rectangle has four points, so more than four means that corners were cut away.
        EXPECT_EQ(outline.size() > 4, c.spares) << c.name;
        const float w = float(picture.Width()), h = float(picture.Height());
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.PixelAt(x, y).a <= 0) continue;
                // The pixel and the neighbours that filtering blends it into.
                for (Vec2 corner : {Vec2{-1, -1}, Vec2{2, -1}, Vec2{2, 2}, Vec2{-1, 2}}) {
                    // Outline points run from 0 to 1 across the picture, so the widened pixel is
                    // scaled and clamped alike. At x = 0 and width 64, -1 / 64 becomes 0 and 2 /
                    // 64 stays 0.03125.
                    Vec2 uv{std::clamp((float(x) + corner.x) / w, 0.f, 1.f), std::clamp((float(y) + corner.y) / h, 0.f, 1.f)};
                    ASSERT_TRUE(Inside(outline, uv)) << c.name << " pixel " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace volley::platform
