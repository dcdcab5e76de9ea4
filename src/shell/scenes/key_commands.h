#pragma once

#include "engine/component.h"

namespace volley::shell {

// The keys a desktop or phone player reaches for, answered through the
// buttons on screen, so a key does exactly what its button does and only
// while a player could press it: Escape and Back close the topmost panel, or
// pause and resume play (nothing on the menu itself); P and Space pause and
// resume play while no panel is open; Enter presses the topmost panel's main
// button (PLAY ON, COLLECT, LET'S PLAY).
class KeyCommands : public platform::Behaviour<KeyCommands> {
public:
    void OnFrame() override;
};

}  // namespace volley::shell
