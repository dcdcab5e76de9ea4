#include "platform/audio/hit_sound.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/fixed_noise.h"

namespace volley::platform {
namespace {

constexpr float kDuration = 0.07f;
constexpr float kPeak = 0.55f;  // of full scale, leaving room for overlapping hits
constexpr float kTwoPi = 6.28318530718f;

// The tone falls quickly in pitch, as a struck wooden body does.
float PitchAt(float t) { return 700.f + 450.f * std::exp(-t / 0.012f); }

std::vector<float> Tone(std::size_t count) {
    std::vector<float> out(count);
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = float(i) / SoundClip::kSampleRate;
        float body = std::sin(phase) * std::exp(-t / 0.018f);
        float overtone = 0.3f * std::sin(2.1f * phase) * std::exp(-t / 0.006f);
        out[i] = body + overtone;
        phase += kTwoPi * PitchAt(t) / SoundClip::kSampleRate;
    }
    return out;
}

// A brief, dulled noise burst for the moment of contact.
void AddClick(std::vector<float>& samples) {
    float smoothed = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float t = float(i) / SoundClip::kSampleRate;
        smoothed += 0.35f * (FixedNoiseAt(std::uint32_t(i)) - smoothed);
        samples[i] += 0.45f * smoothed * std::exp(-t / 0.0015f);
    }
}

// Ramps in and out so neither end clicks on its own.
void ApplyEdges(std::vector<float>& samples) {
    const std::size_t attack = SoundClip::kSampleRate / 1250;  // 0.8 ms
    const std::size_t release = SoundClip::kSampleRate / 200;  // 5 ms
    for (std::size_t i = 0; i < attack && i < samples.size(); ++i) samples[i] *= float(i) / attack;
    for (std::size_t i = 0; i < release && i < samples.size(); ++i) samples[samples.size() - 1 - i] *= float(i) / release;
}

std::vector<std::int16_t> ToPcm(const std::vector<float>& samples) {
    float loudest = 1e-6f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    std::vector<std::int16_t> pcm(samples.size());
    const float gain = kPeak * 32767.f / loudest;
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [gain](float s) { return std::int16_t(std::lround(s * gain)); });
    return pcm;
}

}  // namespace

SoundClip SynthesizeHitSound() {
    std::vector<float> samples = Tone(std::size_t(kDuration * SoundClip::kSampleRate));
    AddClick(samples);
    ApplyEdges(samples);
    return SoundClip("hit", ToPcm(samples));
}

}  // namespace volley::platform
