#pragma once

namespace volley::platform {

// Room made ahead for a scene's copies (pooled blocks, spare lists) is
// counted on by that scene alone. When the scene goes, everything it held
// comes back to be kept and the counting starts over, so the next scene's
// room is first taken from what is kept: a player going between the menu
// and the game again and again makes that room once. Per thread, like the
// storage it counts.
class SceneReservations {
public:
    // `forget` is called on this thread each time a scene has gone.
    static void OnSceneGone(void (*forget)());
    static void SceneGone();
};

}  // namespace volley::platform
