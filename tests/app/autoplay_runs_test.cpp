#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/returning_player.h"

// Five game minutes of the bot on the real binary: the game holds together
// (bosses come, money is earned and spent, no game over is left standing)
// and a seeded game plays the same every time.
namespace volley::app {
namespace {

namespace fs = std::filesystem;

constexpr int kFiveGameMinutes = 5 * 60 * 60;

class AutoplayRuns : public ::testing::TestWithParam<int> {
protected:
    fs::path folder = fs::path(::testing::TempDir()) /
                      ("volley-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Play(const std::string& name) {
        const fs::path data = testing::ReturningPlayer(folder / name), out = folder / (name + ".json");
        const std::string command = std::string("'").append(VOLLEY_BINARY) + "' --headless --scene Game --autoplay --seed " +
                                    std::to_string(GetParam()) + " --now '12/18/2023 08:00:00' --frames " +
                                    std::to_string(kFiveGameMinutes) +
                                    " --dump-state --data-dir '" + data.string() + "' >'" + out.string() +
                                    "' 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(out);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_P(AutoplayRuns, FiveMinutesMeetABossEarnAndBuyAndPlayTheSameTwice) {
    const std::string first = Play("first"), second = Play("second");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second) << "the same seed plays the same game";

    const nlohmann::json state = nlohmann::json::parse(first);
    EXPECT_GE(state["waveNum"].get<int>(), 4) << "the first boss wave came";
    EXPECT_GE(state["bossesMet"].get<int>(), 1);
    EXPECT_GE(state["autoplay"]["purchases"].get<int>(), 1) << "money was earned and spent";
    EXPECT_GE(state["level"].get<int>(), 2);
    for (const auto& panel : state["panels"]) EXPECT_NE(panel, "gameOver") << "no game over left standing";
    EXPECT_EQ(state["autoplay"]["style"], "active");
    // Adverts it asked for were watched to the end: each one shown was paid,
    // but for one the run may have ended in.
    EXPECT_GE(state["adverts"]["paid"].get<int>(), 1);
    EXPECT_GE(state["adverts"]["paid"].get<int>(), state["adverts"]["shown"].get<int>() - 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayRuns, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& caseInfo) { return "seed" + std::to_string(caseInfo.param); });

}  // namespace
}  // namespace volley::app
