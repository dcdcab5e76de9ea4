#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/link_opener.h"
#include "platform/log.h"

namespace volley::platform {
namespace {

struct LinkCase {
    const char* url;
    bool opens;
};

class OpenLinkTable : public ::testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }

    std::vector<std::string> opened;
    ScopedLinkLauncher recorder{[this](const std::string& url) {
        opened.push_back(url);
        return true;
    }};
};

TEST_P(OpenLinkTable, OpensOnlyWebAddresses) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(OpenLink(c.url), c.opens);
    if (c.opens) {
        EXPECT_EQ(opened, std::vector<std::string>{c.url});
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(Log::LastLine().starts_with("ERROR: refused to open")) << Log::LastLine();
        for (unsigned char ch : Log::LastLine()) EXPECT_GE(ch, 0x20) << "the log line stays one clean line";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenLinkTable,
    ::testing::Values(LinkCase{"http://example.com", true}, LinkCase{"https://example.com/path?q=1#top", true},
                      LinkCase{"HTTPS://x.org", true}, LinkCase{"hTtP://x.org/", true},
                      LinkCase{"https://x.org:8080/a", true}, LinkCase{"https://[::1]:443/", true},
                      LinkCase{"https://play.example.com/store/apps/details?id=com.volley", true},
                      LinkCase{"javascript:alert(1)", false}, LinkCase{"file:///etc/passwd", false},
                      LinkCase{"ftp://x.org", false}, LinkCase{"mailto:me@x.org", false},
                      LinkCase{"data:text/html,<b>x</b>", false}, LinkCase{"", false},
                      LinkCase{"https://", false}, LinkCase{"http://", false}, LinkCase{"https:///path", false},
                      LinkCase{"https://:80", false}, LinkCase{"https://x.org:port", false},
                      LinkCase{"http://exa mple.com", false}, LinkCase{" https://x.org", false},
                      LinkCase{"https://x.org\n", false}, LinkCase{"https://x.org/\x1b[2J", false},
                      LinkCase{"https://x.org\\@evil.com", false}, LinkCase{"https://user@x.org", false},
                      LinkCase{"https:/x.org", false}, LinkCase{"://x.org", false},
                      LinkCase{"httpsx://x.org", false}, LinkCase{"https://[::1", false}));

TEST(OpenLink, ReportsALauncherThatFails) {
    ScopedLinkLauncher failing([](const std::string&) { return false; });
    EXPECT_FALSE(OpenLink("https://x.org"));
}

TEST(OpenLink, PutsThePreviousLauncherBack) {
    int outer = 0, inner = 0;
    ScopedLinkLauncher first([&](const std::string&) { return ++outer > 0; });
    {
        ScopedLinkLauncher second([&](const std::string&) { return ++inner > 0; });
        OpenLink("https://x.org");
    }
    OpenLink("https://x.org");
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

}  // namespace
}  // namespace volley::platform
