#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace volley::platform {

// Mixes overlapping plays of clips into one mono stream. The number of voices
// is capped: many balls hitting at once would otherwise add up to a roar;
// past the cap the voice that has played longest gives way. What the voices
// still add up to above kCeiling is turned down by a limiter, which lets go
// again over a few tens of milliseconds, so the mix never clips.
class VoiceMixer {
public:
    explicit VoiceMixer(std::size_t maxVoices = 8);

    // The loudest sample the mix gives, a little under full scale.
    static constexpr float kCeiling = 0.9f * 32767.f;

    // volume 0..1 (clamped).
    void Start(const SoundClip& clip, float volume);
    // Overwrites out with the next samples of every voice, summed and clamped.
    void Mix(std::span<std::int16_t> out);

    void SetMasterVolume(float volume);
    std::size_t ActiveVoices() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        std::size_t position = 0;
        float volume = 1;
    };

    std::size_t maxVoices_;
    float masterVolume_ = 1;
    float limiterGain_ = 1;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
};

}  // namespace volley::platform
