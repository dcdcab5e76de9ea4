/*
 * Sums the playing voices in floating point, scales the sum by the master volume and a limiter
 * gain, and rounds it to 16 bits. Start adds or replaces a voice; Mix advances them and drops the
 * finished ones. Nothing here locks, so the caller must keep these calls from overlapping.
 */
#include "platform/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace volley::platform {

// At least one voice, so Start never looks for the oldest in an empty list.
VoiceMixer::VoiceMixer(std::size_t maxVoices) : maxVoices_(std::max<std::size_t>(maxVoices, 1)) {
    voices_.reserve(maxVoices_);
}

void VoiceMixer::Start(const SoundClip& clip, float volume) {
    if (clip.Samples().empty()) return;
    Voice voice{clip.SharedSamples(), 0, std::clamp(volume, 0.f, 1.f)};
    if (voices_.size() < maxVoices_) {
        voices_.push_back(std::move(voice));
        return;
    }
    auto oldest = std::max_element(voices_.begin(), voices_.end(),
                                   [](const Voice& a, const Voice& b) { return a.position < b.position; });
    *oldest = std::move(voice);
}

void VoiceMixer::Mix(std::span<std::int16_t> out) {
    scratch_.assign(out.size(), 0.f);
    for (Voice& voice : voices_) {
        const std::vector<std::int16_t>& samples = *voice.samples;
        std::size_t count = std::min(out.size(), samples.size() - voice.position);
        for (std::size_t i = 0; i < count; ++i) scratch_[i] += samples[voice.position + i] * voice.volume;
        voice.position += count;
    }
    // Dropping finished voices keeps position below the clip's size, so the subtraction above
    // cannot wrap.
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.samples->size(); });
    // Half the gain taken away comes back in about 20 ms.
    constexpr float kRelease = 1.f / (0.03f * SoundClip::kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float sample = scratch_[i] * masterVolume_;
        const float level = std::abs(sample);
        limiterGain_ += (1.f - limiterGain_) * kRelease;
        // Falls at once, within the same sample: a level of twice kCeiling sets the gain to 0.5.
        if (level * limiterGain_ > kCeiling) limiterGain_ = kCeiling / level;
        out[i] = std::int16_t(std::lround(sample * limiterGain_));
    }
}

void VoiceMixer::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.f, 1.f); }

}  // namespace volley::platform
