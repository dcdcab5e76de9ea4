/*
 * Checks that the version text is digits in three dot-separated groups, with nothing before or
 * after.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/version.h"

namespace volley::platform {
namespace {

TEST(VersionString, IsTheBuildsDottedVersion) {
    std::string version(VersionString());
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+)"))) << version;
}

}  // namespace
}  // namespace volley::platform
