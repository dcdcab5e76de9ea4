#pragma once

#include "engine/world.h"

namespace volley {
class SoundManager;
}  // namespace volley

namespace volley::platform {
class AudioDevice;
}  // namespace volley::platform

namespace volley::shell {

// Where the scenes' sounds go from their next build on: the app's audio
// device in a window run, which must outlive those scenes. Without one
// (nullptr: headless runs, tests) they are dropped.
void PlayGameSoundsOn(platform::AudioDevice* device);

// Gives a freshly built scene's sound manager its output and cues, and every
// button of the scene the tap cue.
void HearSceneSounds(platform::World& world, SoundManager& sound);

}  // namespace volley::shell
