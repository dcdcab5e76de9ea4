/*
 * Moves the samples into one shared, constant buffer that copies of a clip share.
 */
#include "platform/audio/sound_clip.h"

#include <utility>

namespace volley::platform {

SoundClip::SoundClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))) {}

}  // namespace volley::platform
