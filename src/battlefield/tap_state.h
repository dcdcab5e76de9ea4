#pragma once

#include <functional>

namespace volley {

// Whether the player's finger is on a block right now. Blocks set it on a
// press and clear it when the pointer leaves or the block goes; the shooter
// holds its steering while it is set. The shooter plugs its own flag in with
// Listen and gets every change; without a shooter the flag is only kept here.
class TapState {
public:
    static void SetBlockTapped(bool tapped);
    static bool IsBlockTapped();
    // Replaces the listener (an empty function removes it).
    static void Listen(std::function<void(bool tapped)> listener);

private:
    static inline bool blockTapped_ = false;
    static inline std::function<void(bool)> listener_;
};

}  // namespace volley
