/*
 * Pages through a list of objects: Step and GoTo hide the page at i, move i, then show the new
 * one, so the old page is gone before its index is lost.
 */
#include "shell/panels/tutorial_controller.h"

#include <algorithm>

#include "engine/game_object.h"
#include "widgets/scene_widgets.h"

namespace volley {

void TutorialController::OnEnable() {
    for (const platform::ObjectRef& page : tutorials) SetShown(page, false);
    SetTutorial();
}

void TutorialController::Next() { Step(+1); }
void TutorialController::Back() { Step(-1); }

void TutorialController::SetTutorial() { ShowPage(true); }

void TutorialController::CloseTutorialPanel() { Object().SetActive(false); }

void TutorialController::GoTo(int32_t page) {
    if (page < 0 || static_cast<size_t>(page) >= tutorials.size()) return;
    ShowPage(false);
    i = page;
    SetTutorial();
}

bool TutorialController::HasPage() const { return i >= 0 && static_cast<size_t>(i) < tutorials.size(); }

void TutorialController::ShowPage(bool shown) {
    if (HasPage()) SetShown(tutorials[static_cast<size_t>(i)], shown);
}

void TutorialController::Step(int32_t by) {
    if (tutorials.empty()) return;
    ShowPage(false);
    const auto last = static_cast<int32_t>(tutorials.size()) - 1;
    // With three pages last is 2, so Next on page 2 gives clamp(3, 0, 2) = 2 and the page just
    // hidden comes back. The empty check keeps last from being -1, a range std::clamp does not
    // allow.
    i = std::clamp(i + by, 0, last);
    SetTutorial();
}

}  // namespace volley
