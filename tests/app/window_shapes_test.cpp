/*
 * Starts the game binary headless at eleven window sizes and checks the JSON state it dumps. Run
 * takes the window size from the case and the remaining arguments from the test, and gives back
 * the parsed dump. Each call is a process of its own, though calls within one test name the same
 * data folder. The button rectangles serve twice: they are checked against the window's edges, and
 * one of them tells a second run where to press.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_run.h"
#include "app/returning_player.h"
#include "support/temp_folder.h"

// The real binary at every window shape a player may bring: the bot plays
// and earns, and what the dump says is where a finger would find it.
namespace volley::app {
namespace {

namespace fs = std::filesystem;

struct WindowCase {
    const char* name;
    int width, height;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class WindowShapes : public ::testing::TestWithParam<WindowCase> {
protected:
    test_support::TempFolder temp{"volley-shapes"};

    std::string Window() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }

    nlohmann::json Run(const std::string& args) {
        const fs::path data = testing::ReturningPlayer(temp.Path() / "data");
        const testing::CommandRun run = testing::RunCommand(std::string("'") + VOLLEY_BINARY +
                                                                "' --headless --scene Game --seed 3 --window " +
                                                                Window() + " --dump-state --data-dir '" +
                                                                data.string() + "' " + args,
                                                            temp.Path());
        // A function that returns a value cannot use ASSERT, so a failed run is recorded here and
        // the test goes on with an empty object instead of parsing output that may not be JSON.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.Succeeded() ? nlohmann::json::parse(run.out) : nlohmann::json::object();
    }
};

TEST_P(WindowShapes, TheBotDestroysBlocksAndEarnsIn900Frames) {
    const nlohmann::json state = Run("--autoplay --frames 900");
    // state is const, and operator[] on a const json object must not be asked for a key that is
    // absent, so the key is checked first.
    ASSERT_TRUE(state.contains("destroyedBlocks"));
    EXPECT_GT(state["destroyedBlocks"].get<int>(), 0);
    EXPECT_NE(state["money"], "0");
}

TEST_P(WindowShapes, EveryShownButtonHasItsRectangleInTheWindow) {
    const nlohmann::json state = Run("--frames 30");
    ASSERT_TRUE(state.contains("buttonRects"));
    const auto ids = state["buttons"].get<std::vector<std::string>>();
    // Equal counts, together with the lookup of each id below, also rule out a rectangle that
    // belongs to no shown button.
    EXPECT_EQ(state["buttonRects"].size(), ids.size());
    for (const std::string& id : ids) {
        ASSERT_TRUE(state["buttonRects"].contains(id)) << id;
        // The four numbers are x, y, width and height, so the far edges are sums: rect[0] +
        // rect[2] is the right one.
        const auto rect = state["buttonRects"][id].get<std::vector<float>>();
        ASSERT_EQ(rect.size(), 4u);
        EXPECT_GE(rect[0], 0) << id;
        EXPECT_GE(rect[1], 0) << id;
        // Half a pixel is allowed for rounding: in a window 540 wide the right edge may reach
        // 540.5.
        EXPECT_LE(rect[0] + rect[2], float(GetParam().width) + 0.5f) << id;
        EXPECT_LE(rect[1] + rect[3], float(GetParam().height) + 0.5f) << id;
    }
}

// A press at the middle of a rectangle the dump gives is a press on that button.
TEST_P(WindowShapes, APressAtARectanglesMiddlePressesItsButton) {
    // The press needs a place that is known only from a dump, hence two runs with the same window
    // and seed. A rectangle of {100, 800, 60, 40} would be pressed at 130, 820.
    const auto rect = Run("--frames 30")["buttonRects"]["hud.upgrades"].get<std::vector<float>>();
    const int x = int(rect[0] + rect[2] / 2), y = int(rect[1] + rect[3] / 2);
    const fs::path script = temp.Path() / "press.txt";
    std::ofstream(script) << "30 press " << x << " " << y << "\n31 release\n";
    // The run goes on past the release at frame 31, so the panel has time to open before the state
    // is dumped.
    const nlohmann::json state = Run("--frames 40 --input '" + script.string() + "'");
    EXPECT_EQ(state["panels"], std::vector<std::string>{"upgrades"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapes,
                         ::testing::Values(WindowCase{"phone 540x960", 540, 960}, WindowCase{"phone 1080x1920", 1080, 1920},
                                           WindowCase{"tall 1080x2400", 1080, 2400},
                                           WindowCase{"tall 1440x3200", 1440, 3200},
                                           WindowCase{"squat 720x1000", 720, 1000},
                                           WindowCase{"tablet 768x1024", 768, 1024},
                                           WindowCase{"tablet 1200x1600", 1200, 1600},
                                           WindowCase{"square 1000x1000", 1000, 1000},
                                           WindowCase{"laptop 1280x800", 1280, 800},
                                           WindowCase{"monitor 1920x1080", 1920, 1080},
                                           WindowCase{"wide 2560x1080", 2560, 1080}),
                         [](const auto& shape) {
                             std::string name;
                             // GoogleTest allows no spaces in these names, so "phone 540x960"
                             // becomes "phone540x960". The cast is needed because isalnum is
                             // undefined for a negative char.
                             for (char c : std::string(shape.param.name)) if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace volley::app
