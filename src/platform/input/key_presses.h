#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace volley::platform {

// The keys the game answers: Escape, the phone's or browser's back gesture,
// P and Space to pause, Enter for a panel's main button.
enum class Key { Escape, Back, P, Space, Enter };

// Its name in input scripts ("escape", "back", "p", "space", "enter").
std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

// The keys pressed for this frame, in the order they came: filled by the
// window's events or a script before the frame runs, and emptied once the
// frame has run.
class Keys {
public:
    static const std::vector<Key>& PressedThisFrame();
    static bool Pressed(Key key);
    static void Press(Key key);
    static void FrameDone();
};

}  // namespace volley::platform
