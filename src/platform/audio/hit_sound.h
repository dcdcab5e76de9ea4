#pragma once

#include "platform/audio/sound_clip.h"

namespace volley::platform {

// The ball's hit: a soft wooden "tock", about 70 ms, made at start-up so no
// sound files ship with the game. The same samples every time.
SoundClip SynthesizeHitSound();

}  // namespace volley::platform
