/*
 * Checks which addresses OpenLink passes on and how it refuses the others. A ScopedLinkLauncher
 * stands in for the system's launcher, so nothing is really opened and the tests can see what
 * would have been. For a refused address the launcher must not be called, and the reason is read
 * from the last line of the log. Two more tests cover a launcher that fails and launchers that are
 * nested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/link_opener.h"
#include "platform/log.h"
#include "support/case_names.h"

namespace volley::platform {
namespace {

struct LinkCase {
    const char* name;
    const char* url;
    bool opens;
    const char* because = "";  // what the refusal names
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class OpenLinkTable : public ::testing::TestWithParam<LinkCase> {
protected:
    // The refusals would otherwise fill the terminal; Log::LastLine works without the echo. The
    // switch is shared by the whole process, so TearDown turns it on again for later tests.
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }

    std::vector<std::string> opened;
    // Declared after the list it fills, so it is destroyed first and its callback cannot outlive
    // the list.
    ScopedLinkLauncher recorder{[this](const std::string& url) {
        opened.push_back(url);
        return true;
    }};
};

TEST_P(OpenLinkTable, OpensOnlyWebAddresses) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(OpenLink(c.url), c.opens);
    if (c.opens) {
        // The launcher gets the address exactly as written, so an upper-case scheme is not
        // rewritten on the way.
        EXPECT_EQ(opened, std::vector<std::string>{c.url});
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(Log::LastLine().starts_with("ERROR: refused to open")) << Log::LastLine();
        EXPECT_NE(Log::LastLine().find(c.because), std::string::npos) << Log::LastLine();
        // The loop variable is unsigned so that bytes from 0x80 up do not compare as negative
        // numbers where char is signed.
        for (unsigned char ch : Log::LastLine()) EXPECT_GE(ch, 0x20) << "the log line stays one clean line";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenLinkTable,
    ::testing::Values(
        LinkCase{"PlainHttp", "http://example.com", true},
        LinkCase{"HttpsWithPathQueryAndFragment", "https://example.com/path?q=1#top", true},
        LinkCase{"UpperCaseScheme", "HTTPS://x.org", true},
        LinkCase{"MixedCaseScheme", "hTtP://x.org/", true},
        LinkCase{"Port", "https://x.org:8080/a", true},
        LinkCase{"Ipv6Host", "https://[::1]:443/", true},
        LinkCase{"StorePage", "https://play.example.com/store/apps/details?id=com.volley", true},
        LinkCase{"Script", "javascript:alert(1)", false, "only http and https addresses are opened"},
        LinkCase{"LocalFile", "file:///etc/passwd", false, "only http and https addresses are opened, not 'file'"},
        LinkCase{"Ftp", "ftp://x.org", false, "only http and https addresses are opened, not 'ftp'"},
        LinkCase{"Mail", "mailto:me@x.org", false, "only http and https addresses are opened"},
        LinkCase{"InlineData", "data:text/html,<b>x</b>", false, "only http and https addresses are opened"},
        LinkCase{"Empty", "", false, "the address is empty"},
        LinkCase{"HttpsWithoutHost", "https://", false, "the host '' is not"},
        LinkCase{"HttpWithoutHost", "http://", false, "the host '' is not"},
        LinkCase{"PathWithoutHost", "https:///path", false, "the host '' is not"},
        LinkCase{"PortWithoutHost", "https://:80", false, "the host ':80' is not"},
        LinkCase{"PortNotANumber", "https://x.org:port", false, "the host 'x.org:port' is not"},
        LinkCase{"SpaceInHost", "http://exa mple.com", false, "the character ' ' at position 10 is not allowed"},
        LinkCase{"LeadingSpace", " https://x.org", false, "the character ' ' at position 0 is not allowed"},
        LinkCase{"TrailingNewline", "https://x.org\n", false, "the character '\\x0a' at position 13 is not allowed"},
        LinkCase{"TerminalEscape", "https://x.org/\x1b[2J", false, "the character '\\x1b' at position 14 is not allowed"},
        LinkCase{"BackslashBeforeAt", "https://x.org\\@evil.com", false, "the character '\\\\' at position 13 is not allowed"},
        LinkCase{"UserInAddress", "https://user@x.org", false, "the host 'user@x.org' is not"},
        LinkCase{"OneSlash", "https:/x.org", false, "only http and https addresses are opened"},
        LinkCase{"NoScheme", "://x.org", false, "only http and https addresses are opened, not ''"},
        LinkCase{"UnknownScheme", "httpsx://x.org", false, "only http and https addresses are opened, not 'httpsx'"},
        LinkCase{"UnclosedIpv6Host", "https://[::1", false, "the host '[::1' is not"}),
    case_names::ByName());

TEST(OpenLink, ReportsALauncherThatFails) {
    // The address is fine here, so the false result can come from the launcher alone.
    ScopedLinkLauncher failing([](const std::string&) { return false; });
    EXPECT_FALSE(OpenLink("https://x.org"));
}

TEST(OpenLink, PutsThePreviousLauncherBack) {
    int outer = 0, inner = 0;
    // The expression counts the call and returns true in one go.
    ScopedLinkLauncher first([&](const std::string&) { return ++outer > 0; });
    {
        ScopedLinkLauncher second([&](const std::string&) { return ++inner > 0; });
        OpenLink("https://x.org");
    }
    // The inner launcher has gone out of scope, so this call must reach the outer one. Had it
    // stayed in place, the counts would not be one each.
    OpenLink("https://x.org");
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

}  // namespace
}  // namespace volley::platform
