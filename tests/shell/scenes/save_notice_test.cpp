/*
 * Switches the store's saving off and on around a running game scene and reads the list of toasts
 * shown so far, expecting one message for each change and none while saving works.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/game_scene_fixture.h"
#include "widgets/save_notice.h"
#include "widgets/toast.h"

namespace volley::shell {
namespace {

class SaveNoticeTest : public testing::SceneTest {
protected:
    std::vector<std::string> Shown() const { return Toast::instance ? Toast::instance->shownMessages : std::vector<std::string>{}; }
};

TEST_F(SaveNoticeTest, TheToastSaysWhenProgressCannotBeSavedAndWhenItIsSavedAgain) {
    store.SetSavingWorks(false);  // the disk refused before the scene opened
    Open("Game");
    Frames(2);
    ASSERT_EQ(Shown(), std::vector<std::string>{SaveNotice::kCannotSave});

    // Ten seconds at 60 frames. The list keeps every message, so a repeated one would raise the
    // count.
    Frames(600);  // still failing: said once, not every frame
    EXPECT_EQ(Shown().size(), 1u);

    store.SetSavingWorks(true);
    Frames(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{SaveNotice::kCannotSave, SaveNotice::kSavingAgain}));
}

TEST_F(SaveNoticeTest, NothingIsSaidWhileSavingWorks) {
    Open("Game");
    Frames(300);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace volley::shell
