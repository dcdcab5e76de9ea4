/*
 * Checks how Quoted makes text fit for a message: what it escapes and where it cuts.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/quoted_text.h"

namespace volley::platform {
namespace {

TEST(Quoted, EscapesEverythingButPrintableAscii) {
    // Escapes go byte by byte, so one accented letter in UTF-8 becomes two. The text with a zero
    // byte states its length, as it would otherwise end at that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"hud.upgrades", "'hud.upgrades'"},
        {"", "''"},
        {"\x1b[2J", "'\\x1b[2J'"},
        {"a\nb\r\t", "'a\\x0ab\\x0d\\x09'"},
        {"it's a\\b", "'it\\'s a\\\\b'"},
        {"caf\xc3\xa9", "'caf\\xc3\\xa9'"},
        {std::string("a\0b", 3), "'a\\x00b'"},
        {"\x7f\x9b", "'\\x7f\\x9b'"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Quoted(text), shown);
}

TEST(Quoted, CutsALongTextAndSaysHowLongItWas) {
    EXPECT_EQ(Quoted(std::string(80, 'a')), "'" + std::string(80, 'a') + "'");
    EXPECT_EQ(Quoted(std::string(81, 'a')), "'" + std::string(80, 'a') + "...' (81 bytes)");
    std::string escapes;
    for (int i = 0; i < 20; ++i) escapes += "\\x1b";
    // The limit of 80 counts characters as shown: each escape takes four, so 20 fit.
    EXPECT_EQ(Quoted(std::string(10'000'000, '\x1b')), "'" + escapes + "...' (10000000 bytes)");
    // An escape that does not fit whole is left out, not cut in half.
    EXPECT_EQ(Quoted(std::string(79, 'a') + "\x1b"), "'" + std::string(79, 'a') + "...' (80 bytes)");
}

}  // namespace
}  // namespace volley::platform
