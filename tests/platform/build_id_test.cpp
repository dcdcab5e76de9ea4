/*
 * Checks that the build id, where the toolchain writes one, is at least 16 lowercase hex digits
 * and is the same on a second call.
 */
#include <gtest/gtest.h>

#include "platform/build_id.h"

namespace volley::platform {
namespace {

TEST(ProgramBuildId, NamesThisBuildTheSameEveryTime) {
    std::optional<std::string> id = ProgramBuildId();
    if (!id) GTEST_SKIP() << "this toolchain writes no build id";
    EXPECT_GE(id->size(), 16u);
    EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos) << *id;
    EXPECT_EQ(ProgramBuildId(), id);
}

}  // namespace
}  // namespace volley::platform
