/*
 * Opens the Game and Menu scenes and asks, row by row from one table, whether a listed class has
 * its single instance there or lacks it. The table holds its questions as functions, so the same
 * rows can be put to each scene the first test loads. The second test destroys Statistics in
 * mid-run, under the policy that lets the game carry on, and then watches the frame count, the
 * shooter and the log.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "platform/log.h"
#include "platform/missing_part.h"
#include "rewards/boost_shop_controller.h"
#include "services/ads_manager.h"
#include "shell/game_scene_fixture.h"
#include "shooter/player.h"
#include "shooter/shooter_sprite_controller.h"
#include "widgets/sound_manager.h"
#include "widgets/toast.h"

namespace volley::shell::testing {
namespace {

struct PartRow {
    const char* part;
    // A function rather than a stored bool: the table is built once, while the answer has to be
    // read again after each scene load.
    std::function<bool()> given;
    bool inGame;
    bool inMenu;
};

// Which single-instance classes each scene has: the game all of them, the
// menu only what its screens use (its money is the saved total, not a
// running one, and it shows no toasts).
const std::vector<PartRow>& PartRows() {
    static const std::vector<PartRow> rows{
        {"GameManager", [] { return static_cast<bool>(GameManager::_instance); }, true, false},
        {"Statistics", [] { return static_cast<bool>(Statistics::_instance); }, true, false},
        {"LevelBar", [] { return static_cast<bool>(LevelBar::_instance); }, true, false},
        {"BoostShopController", [] { return static_cast<bool>(BoostShopController::THIS); }, true, true},
        {"Player", [] { return static_cast<bool>(Player::_instance); }, true, false},
        {"ShooterSpriteController", [] { return static_cast<bool>(ShooterSpriteController::THIS); }, true, false},
        {"SoundManager", [] { return static_cast<bool>(SoundManager::_instance); }, true, true},
        {"Toast", [] { return static_cast<bool>(Toast::instance); }, true, false},
        {"AdsManager", [] { return static_cast<bool>(AdsManager::THIS); }, true, true},
    };
    return rows;
}

class ScenePartsTest : public SceneTest {};

TEST_F(ScenePartsTest, EverySceneIsBuiltWithItsParts) {
    // Game comes twice, so the menu must drop the game's own parts and a later game must bring
    // them back.
    for (const std::string scene : {"Game", "Menu", "Game"}) {
        // The first pass has no loop yet and starts through Open; later passes swap the scene
        // inside the running engine and give it one frame.
        if (loop) {
            engine.Scenes().LoadNow(scene);
            Frames(1);
        } else {
            Open(scene);
        }
        ASSERT_EQ(engine.Scenes().ActiveScene(), scene);
        for (const PartRow& row : PartRows()) {
            EXPECT_EQ(row.given(), scene == "Game" ? row.inGame : row.inMenu) << scene << ": " << row.part;
        }
    }
}

// The player's build: a game that lost a part plays on without what needed
// it, and says so once.
TEST_F(ScenePartsTest, AGameMissingAPartPlaysOnAndSaysSoOnce) {
    platform::ScopedMissingPartPolicy carryOn(platform::MissingPartPolicy::CarryOn);
    platform::LogTap log;
    Open("Game");
    Frames(120);
    ASSERT_TRUE(Statistics::_instance);
    engine.GetWorld().Destroy(Statistics::_instance->ObjectHandle());
    // A long run after the loss gives the message time to repeat, which is what makes the count of
    // one below worth checking.
    Frames(1200);

    EXPECT_EQ(FramesRun(), 120 + 1200) << "the run went on";
    EXPECT_TRUE(Player::_instance && !Player::_instance->Enabled()) << "the shooter needs the ball speed";
    const std::vector<std::string> lines = log.Lines();
    const auto said = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("missing part: Statistics") != std::string::npos;
    });
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace volley::shell::testing
