/*
 * Runs two timed routines: a splash that uncovers the game and then hides itself, and a label
 * whose dots grow to three and start again.
 */
#include "shell/panels/loading_screen.h"

#include "engine/game_object.h"
#include "engine/ui/ui_text.h"
#include "widgets/scene_widgets.h"

namespace volley {

void LoadingScreen::OnStart() { StartRoutine(Splash()); }

platform::Routine LoadingScreen::Splash() {
    co_await platform::WaitSeconds{kRevealSeconds};
    SetShown(game, true);
    co_await platform::WaitSeconds{kGoneSeconds - kRevealSeconds};
    Object().SetActive(false);
}

void LoadingTxtController::OnStart() { Begin(); }

void LoadingTxtController::OnEnable() {
    // On the first enable OnStart is still to come and calls Begin itself, so this covers later
    // enables only.
    if (Started()) Begin();
}

void LoadingTxtController::Begin() {
    loadingTxt = Object().GetComponent<platform::UiText>();
    SetLabel(loadingTxt, kText);
    StopAllRoutines();
    StartRoutine(UpdateLoadingText());
}

platform::Routine LoadingTxtController::UpdateLoadingText() {
    co_await platform::WaitSeconds{0.3};
    SetLabel(loadingTxt, kText);
    int counter = 0;
    while (true) {
        co_await platform::WaitSeconds{0.2};
        if (counter == 3) {
            SetLabel(loadingTxt, kText);
            // The increment below turns -1 into 0, so the bare label lasts one 0.2 s step.
            counter = -1;
        } else if (loadingTxt) {
            loadingTxt->text += ".";
        }
        ++counter;
    }
}

}  // namespace volley
