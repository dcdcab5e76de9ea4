#pragma once

#include <array>
#include <string_view>

#include "platform/audio/sound_clip.h"

namespace volley::platform {

// The game's short answers to what happens, beside the ball's hit. Made at
// start-up like the hit, so no sound files ship; the same samples every time.
enum class Cue { ButtonTap, BlockBroken, WaveCleared, LevelUp, RewardPaid, BossArrives };
inline constexpr std::array kAllCues{Cue::ButtonTap,  Cue::BlockBroken, Cue::WaveCleared,
                                     Cue::LevelUp,    Cue::RewardPaid,  Cue::BossArrives};

std::string_view CueName(Cue cue);
SoundClip SynthesizeCue(Cue cue);

}  // namespace volley::platform
