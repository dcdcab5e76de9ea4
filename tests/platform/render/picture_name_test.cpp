#include <gtest/gtest.h>

#include <string>

#include "platform/render/picture_name.h"

namespace volley::platform {
namespace {

// A name is one entry of the table however it is made, so a copy (a piece
// cloned in play) or a name set again points at it rather than owning text.
TEST(PictureName, NamesOfOneTextShareOneEntryAndCompareAsText) {
    const std::string text = "block_triangle_equilateral_faded";
    const PictureName first(text);
    const PictureName again("block_triangle_equilateral_faded");
    const PictureName copy = first;
    EXPECT_EQ(again.View().data(), first.View().data());
    EXPECT_EQ(copy.View().data(), first.View().data());
    EXPECT_EQ(first, text);
    EXPECT_FALSE(first == "block_triangle_equilateral");

    const PictureName none;
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(PictureName("").empty());
    EXPECT_EQ(none, "");
}

}  // namespace
}  // namespace volley::platform
