/*
 * Runs the built game as a child process, once in a window and once in software, and judges the
 * PNG it leaves by the colours at fixed pixels. SetUp gives the case its own folder, TakeShot runs
 * the game there and loads the picture, At reads a pixel and Near compares it with a colour of the
 * look. At reads through the image that TakeShot stores, so TakeShot has to succeed first. The
 * coordinates fit a 540x960 picture, which is why the size is checked before any colour.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/returning_player.h"
#include "shell/look/hud_kit.h"
#include "shell/look/look.h"

namespace volley::app {
namespace {

namespace fs = std::filesystem;
using platform::Color;

struct Rgb {
    int r, g, b;
};

bool Near(Rgb pixel, Color expected, int tolerance) {
    // Colours are floats from 0 to 1 and pixels are bytes, so 0.5 becomes lround(127.5) = 128
    // before the two are compared.
    auto channel = [](float c) { return int(std::lround(c * 255)); };
    return std::abs(pixel.r - channel(expected.r)) <= tolerance && std::abs(pixel.g - channel(expected.g)) <= tolerance &&
           std::abs(pixel.b - channel(expected.b)) <= tolerance;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened reads as empty text, so a failure message built with this still
    // prints.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Describe(Rgb pixel) {
    // Appended, not "(" + ...: g++ 12 warns falsely on that in Release.
    return std::string("(").append(std::to_string(pixel.r)) + "," + std::to_string(pixel.g) + "," +
           std::to_string(pixel.b) + ")";
}

struct ShotCase {
    const char* name;
    bool headless;  // drawn in software, no display needed
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name, not as raw
// bytes.
void PrintTo(const ShotCase& shot, std::ostream* out) { *out << shot.name; }

// Runs the real game binary on the game scene of a returning player for 120
// frames and checks the saved last frame where the game draws known things.
class GameScreenshot : public ::testing::TestWithParam<ShotCase> {
protected:
    void SetUp() override {
        // The skip returns from SetUp here, so folder stays empty, and TearDown, which still runs,
        // has nothing to remove.
        if (!GetParam().headless && std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display to open a window on";
        // The case name and the process id keep the two cases, and two runs at the same time, out
        // of each other's files.
        folder = fs::path(::testing::TempDir()) / ("volley-shot-" + std::string(GetParam().name) + "-" +
                                                   std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (image) SDL_FreeSurface(image);
        if (!folder.empty()) fs::remove_all(folder);
    }

    // The ASSERTs in here end this function, not the test that calls it, so the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to stop before it reads a null image.
    void TakeShot() {
        const fs::path shot = folder / "game.png";
        const fs::path data = testing::ReturningPlayer(folder / "data");
        std::string command = std::string("'") + VOLLEY_BINARY + "' --scene Game --window 540x960 --frames 120 --seed 1" +
                              " --screenshot '" + shot.string() + "' --data-dir '" + data.string() + "'" +
                              (GetParam().headless ? " --headless" : "") + " 2>'" + (folder / "err.txt").string() + "'";
        // std::system gives a wait status, not an exit code: on Linux an exit with 1 reads as 256,
        // which is also how the message shows it. The macros take it apart.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << command << "\nexit status " << status << ", said:\n" << ReadText(folder / "err.txt");
        SDL_Surface* loaded = IMG_Load(shot.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on either byte order. At
        // counts on that and on four bytes a pixel, whatever layout the PNG was loaded in.
        image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
    }

    // x right, y down from the top left, as the picture is stored.
    Rgb At(int x, int y) const {
        // Rows are pitch bytes apart, which may be more than width * 4. Nothing checks the range
        // here, so x and y must lie inside the picture.
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    fs::path folder;
    SDL_Surface* image = nullptr;
};

TEST_P(GameScreenshot, ShowsFieldWallsBandsAndShooter) {
    ASSERT_NO_FATAL_FAILURE(TakeShot());
    ASSERT_EQ(image->w, 540);
    ASSERT_EQ(image->h, 960);

    const Rgb corner = At(3, 956);
    EXPECT_TRUE(corner.b > corner.r && corner.b >= corner.g && corner.b < 70 && corner.r < 30)
        << "bottom-left corner should be dark navy, is " << Describe(corner);

    // A ball's glow may pass over one spot of the wall, not most of them.
    int wallRows = 0;
    for (int y : {200, 350, 500, 650, 800}) wallRows += Near(At(4, y), shell::look::kWall, 10) ? 1 : 0;
    EXPECT_GE(wallRows, 4) << "left wall column, e.g. " << Describe(At(4, 500));
    EXPECT_TRUE(Near(At(535, 500), shell::look::kWall, 10)) << "right wall " << Describe(At(535, 500));

    EXPECT_TRUE(Near(At(200, 6), shell::look::kTopBand, 6)) << "top band " << Describe(At(200, 6));
    EXPECT_TRUE(Near(At(270, 115), shell::look::kTopBand, 6)) << "top band " << Describe(At(270, 115));
    EXPECT_TRUE(Near(At(480, 91), shell::look::kBarBack, 8)) << "level bar, unfilled end " << Describe(At(480, 91));
    // A picture painted over with the band's colour would pass the two band checks above; this one
    // would fail it.
    EXPECT_FALSE(Near(At(270, 480), shell::look::kTopBand, 6)) << "the band stays at the top";

    EXPECT_TRUE(Near(At(80, 900), shell::look::kTopBand, 6)) << "bottom band " << Describe(At(80, 900));
    EXPECT_TRUE(Near(At(270, 907), shell::hud::kUpgradeCall, 8)) << "upgrade button " << Describe(At(270, 907));
    // The shooter's picture is shaded, so its base is a light blue near its colour.
    const Rgb base = At(269, 765);
    EXPECT_TRUE(base.b > 180 && base.g > 150 && base.r < base.g && base.r < base.b)
        << "shooter's base should be light blue, is " << Describe(base);
}

// The case names become part of the test names, so they must differ and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Runs, GameScreenshot,
                         ::testing::Values(ShotCase{"Window", false}, ShotCase{"Headless", true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace volley::app
