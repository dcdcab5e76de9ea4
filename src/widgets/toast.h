#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_clock.h"
#include "engine/part.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley {

// Short messages shown one at a time near the top of the field, in the order
// asked for. A message that has waited more than two seconds of game time is
// dropped. Every message holds the toast for its duration plus the 0.3 s of
// hiding; the delays run on game time and go on while the toast is switched off.
class Toast : public platform::Behaviour<Toast> {
public:
    struct AToast {
        AToast(std::string message, float seconds);
        std::string msg;
        float duration;
        double requestTime;  // game time when asked for
    };

    static constexpr float kHidingSeconds = 0.3f;
    static constexpr double kLongestWait = 2.0;

    static inline platform::Part<Toast> instance{"Toast"};

    platform::Ref<platform::UiText> messageText;  // the label of the message area
    void MapHandles(const platform::CloneMap& map) override { map(messageText); }
    bool isShowing = false;
    std::deque<AToast> queue;
    // The latest messages shown, oldest first, for --dump-state: a game left
    // running for days keeps only these.
    static constexpr size_t kMessagesKept = 64;
    std::vector<std::string> shownMessages;

    // Hides the toast's own object.
    void OnCreate() override;

    void ShowMessage(std::string msg, float duration);
    void ShowMessage2(std::string msg) { ShowMessage(std::move(msg), 1); }
    void SetMessage(const std::string& msg);
    void Show(const AToast& toast);
    void Hide();
    void CompleteHiding();
    void ShowOldestToast();

    // Waited too long: asked for earlier than two seconds before now. Measured
    // as the clock's waits are, so one that waited exactly 2 s is still fresh.
    static bool IsStale(double requestTime, double now) {
        return now - requestTime > kLongestWait + platform::kWaitTolerance;
    }
};

// Shows `msg` when the scene has a toast; nothing otherwise.
void ShowToastIfPresent(std::string msg, float duration);

}  // namespace volley
