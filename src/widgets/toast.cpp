/*
 * Runs a queue of messages through one label. A request joins the queue, and the oldest fresh one
 * is shown if the toast is idle. A timed call then hides it, and a second one marks the toast idle
 * and turns to the queue again.
 */
#include "widgets/toast.h"

#include "engine/game_api.h"
#include "engine/game_object.h"
#include "widgets/scene_widgets.h"

namespace volley {

Toast::AToast::AToast(std::string message, float seconds)
    : msg(std::move(message)), duration(seconds), requestTime(platform::Time::GameTime()) {}

void Toast::OnCreate() {
    Object().SetActive(false);
}

void Toast::ShowMessage(std::string msg, float duration) {
    queue.emplace_back(std::move(msg), duration);
    ShowOldestToast();
}

void Toast::SetMessage(const std::string& msg) { SetLabel(messageText, msg); }

void Toast::Show(const AToast& toast) {
    SetMessage(toast.msg);
    if (shownMessages.size() >= kMessagesKept) shownMessages.erase(shownMessages.begin());
    shownMessages.push_back(toast.msg);
    Object().SetActive(true);
    Invoke("Hide", toast.duration, [self = Self<Toast>()] { self->Hide(); });
    isShowing = true;
}

// isShowing stays true here, so a request made during the hiding delay waits in the queue.
void Toast::Hide() {
    Object().SetActive(false);
    Invoke("CompleteHiding", kHidingSeconds, [self = Self<Toast>()] { self->CompleteHiding(); });
}

void Toast::CompleteHiding() {
    isShowing = false;
    ShowOldestToast();
}

void Toast::ShowOldestToast() {
    const double now = platform::Time::GameTime();
    // Show sets isShowing, so the loop drops stale messages until it has shown one fresh message
    // or the queue is empty.
    while (!queue.empty() && !isShowing) {
        AToast oldest = std::move(queue.front());
        queue.pop_front();
        if (IsStale(oldest.requestTime, now)) continue;
        Show(oldest);
    }
}

void ShowToastIfPresent(std::string msg, float duration) {
    if (Toast::instance) Toast::instance->ShowMessage(std::move(msg), duration);
}

}  // namespace volley
