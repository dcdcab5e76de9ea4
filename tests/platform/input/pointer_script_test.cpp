/*
 * Parses short pointer scripts from memory and checks either the actions they give or the error
 * they raise. Read wraps the text in a stream and fixes the screen at 540 by 960, so x runs from 0
 * to 539 and y from 0 to 959. Scripts that must be refused stand in a table, each with the line
 * and the reason its message has to name.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/input/pointer_script.h"
#include "support/case_names.h"

namespace volley::platform {
namespace {

const ScreenSize kScreen{540, 960};

std::vector<PointerAction> Read(const std::string& text) {
    std::istringstream script(text);
    return ParsePointerScript(script, kScreen);
}

TEST(PointerScript, SkipsCommentsAndBlankLinesAndReadsCrlfLines) {
    const std::vector<PointerAction> actions =
        Read("# open the shop\r\n\r\n   \n10 press 0 959\r\n10 move 539 0\r\n  # held\n12 release\r\n12 click hud.boosts\r\n");
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].kind, PointerAction::Kind::Press);
    EXPECT_EQ(actions[0].line, 4);
    EXPECT_EQ(actions[0].position.x, 0.f);
    EXPECT_EQ(actions[0].position.y, 959.f);
    // One frame's lines keep the order they were written in.
    EXPECT_EQ(actions[1].kind, PointerAction::Kind::Move);
    EXPECT_EQ(actions[1].position.x, 539.f);
    EXPECT_EQ(actions[2].kind, PointerAction::Kind::Release);
    // The carriage return of a CRLF line must not end up in the button's id.
    EXPECT_EQ(actions[3].buttonId, "hud.boosts");
}

// The reason is matched as part of the message, so a row may give just its beginning, as the
// second row does.
struct BadLine {
    const char* name;
    const char* script;
    int line;
    const char* because;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const BadLine& c, std::ostream* out) { *out << c.name; }

class BadPointerScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadPointerScript, IsRefusedNamingTheLineAndWhy) {
    const BadLine& c = GetParam();
    try {
        Read(c.script);
        ADD_FAILURE() << "read without a complaint";
    } catch (const PointerScriptError& error) {
        EXPECT_EQ(error.Line(), c.line);
        const std::string message = error.what();
        // Line and reason are looked for as one piece, so the right reason given for the wrong
        // line fails.
        EXPECT_NE(message.find("line " + std::to_string(c.line) + ": " + c.because), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadPointerScript,
    ::testing::Values(
        BadLine{"release before its press", "20 press 10 10\n10 release\n", 2,
                "frame 10 comes after frame 20 (line 1); lines go in frame order"},
        BadLine{"out of order after a comment", "5 click a\n# later\n9 click b\n7 click c\n", 4,
                "frame 7 comes after frame 9 (line 3)"},
        BadLine{"fractional x", "1 press 10.5 20\n", 1, "x must be a whole number of pixels, not '10.5'"},
        BadLine{"fractional y", "1 move 10 20.25\n", 1, "y must be a whole number of pixels, not '20.25'"},
        BadLine{"x left of the screen", "1 press -1 20\n", 1, "x -1 is off the screen (0 to 539)"},
        BadLine{"x right of the screen", "1 press 540 20\n", 1, "x 540 is off the screen (0 to 539)"},
        BadLine{"y above the screen", "1 move 0 960\n", 1, "y 960 is off the screen (0 to 959)"},
        BadLine{"x not a number", "1 press left 20\n", 1, "x must be a whole number of pixels, not 'left'"},
        BadLine{"y missing", "1 press 20\n", 1, "expected y in pixels"},
        BadLine{"unknown action shown escaped", "1 tap\x1b[2J\n", 1, "unknown action 'tap\\x1b[2J'"},
        BadLine{"extra word shown escaped", "1 release \x07\n", 1, "unexpected '\\x07'"},
        BadLine{"no frame", "press 1 1\n", 1, "expected a frame number"}),
    case_names::ByName());

TEST(PointerScript, ALongWordInAMessageIsCut) {
    try {
        // The ten million letters must not reach the message whole; under 200 bytes leaves room
        // for the wording and a shortened word.
        Read("1 " + std::string(10'000'000, 'z') + "\n");
        ADD_FAILURE() << "read without a complaint";
    } catch (const PointerScriptError& error) {
        EXPECT_LT(std::string(error.what()).size(), 200u);
    }
}

}  // namespace
}  // namespace volley::platform
