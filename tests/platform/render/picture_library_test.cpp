#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/render/picture.h"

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
    EXPECT_EQ(&library.Get("ball"), &first);
}

TEST(Picture, ReadsOutsideItsPixelsAsTransparent) {
    Picture picture = Blank("p");
    EXPECT_EQ(picture.PixelAt(-1, 0).a, 0);
    EXPECT_EQ(picture.PixelAt(0, 2).a, 0);
    EXPECT_THROW(Picture("empty", nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace volley::platform
