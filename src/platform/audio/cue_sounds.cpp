#include "platform/audio/cue_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/fixed_noise.h"

namespace volley::platform {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Below the hit's peak: cues sit under the play, and several may overlap it.
constexpr float kPeak = 0.42f;

// One plucked note: a sine with a softer octave, fading from its start.
struct Note {
    float hz;
    float start;  // seconds into the cue
    float length;
    float decay;  // seconds to fall to about a third
};

std::size_t SampleAt(float seconds) { return std::size_t(seconds * SoundClip::kSampleRate); }

void AddNote(std::vector<float>& out, const Note& note) {
    const std::size_t first = SampleAt(note.start);
    const std::size_t count = std::min(SampleAt(note.length), out.size() - std::min(first, out.size()));
    const std::size_t attack = SoundClip::kSampleRate / 500;  // 2 ms, so no note clicks in
    for (std::size_t i = 0; i < count; ++i) {
        const float t = float(i) / SoundClip::kSampleRate;
        const float phase = kTwoPi * note.hz * t;
        float level = std::exp(-t / note.decay) * std::min(1.f, float(i) / float(attack));
        out[first + i] += level * (std::sin(phase) + 0.35f * std::sin(2 * phase));
    }
}

// A short burst of dulled noise, the crack of a block giving way.
void AddCrack(std::vector<float>& out, float length, float decay) {
    float smoothed = 0;
    const std::size_t count = std::min(SampleAt(length), out.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float t = float(i) / SoundClip::kSampleRate;
        smoothed += 0.5f * (FixedNoiseAt(std::uint32_t(i) + 7919U) - smoothed);
        out[i] += 0.9f * smoothed * std::exp(-t / decay);
    }
}

// A tone whose pitch glides from `from` to `to`, for the boss's low warning.
void AddGlide(std::vector<float>& out, float from, float to, float start, float length) {
    const std::size_t first = SampleAt(start);
    const std::size_t count = std::min(SampleAt(length), out.size() - std::min(first, out.size()));
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float share = float(i) / float(count);
        const float hz = from + (to - from) * share;
        const float level = std::sin(3.14159265f * share);  // swells and fades
        out[first + i] += level * (std::sin(phase) + 0.5f * std::sin(3 * phase));
        phase += kTwoPi * hz / SoundClip::kSampleRate;
    }
}

// The crack starts at full strength: a millisecond's ramp keeps it from clicking.
void FadeIn(std::vector<float>& samples) {
    const std::size_t attack = std::min(samples.size(), std::size_t(SoundClip::kSampleRate / 1000));
    for (std::size_t i = 0; i < attack; ++i) samples[i] *= float(i) / float(attack);
}

void FadeOut(std::vector<float>& samples) {
    const std::size_t release = std::min(samples.size(), std::size_t(SoundClip::kSampleRate / 100));  // 10 ms
    for (std::size_t i = 0; i < release; ++i) samples[samples.size() - 1 - i] *= float(i) / float(release);
}

std::vector<std::int16_t> ToPcm(const std::vector<float>& samples) {
    float loudest = 1e-6f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    const float gain = kPeak * 32767.f / loudest;
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [gain](float s) { return std::int16_t(std::lround(s * gain)); });
    return pcm;
}

std::vector<float> Notes(float length, std::initializer_list<Note> notes) {
    std::vector<float> out(SampleAt(length));
    for (const Note& note : notes) AddNote(out, note);
    return out;
}

std::vector<float> Samples(Cue cue) {
    switch (cue) {
        case Cue::ButtonTap: return Notes(0.04f, {{1320, 0, 0.04f, 0.008f}});
        case Cue::BlockBroken: {
            std::vector<float> out = Notes(0.14f, {{520, 0, 0.14f, 0.03f}, {390, 0.02f, 0.12f, 0.03f}});
            AddCrack(out, 0.1f, 0.012f);
            return out;
        }
        // A rising major triad, then its octave: a small fanfare.
        case Cue::WaveCleared:
            return Notes(0.5f, {{523, 0, 0.2f, 0.08f}, {659, 0.08f, 0.2f, 0.08f}, {784, 0.16f, 0.34f, 0.12f}});
        case Cue::LevelUp:
            return Notes(0.7f, {{523, 0, 0.2f, 0.07f},
                                {659, 0.09f, 0.2f, 0.07f},
                                {784, 0.18f, 0.2f, 0.07f},
                                {1047, 0.27f, 0.43f, 0.16f}});
        // Two bright pings a fourth apart, as coins do.
        case Cue::RewardPaid: return Notes(0.4f, {{1568, 0, 0.15f, 0.05f}, {2093, 0.07f, 0.33f, 0.1f}});
        case Cue::BossArrives: {
            std::vector<float> out(SampleAt(0.9f));
            AddGlide(out, 150, 95, 0, 0.45f);
            AddGlide(out, 140, 85, 0.42f, 0.48f);
            return out;
        }
    }
    return {};
}

}  // namespace

std::string_view CueName(Cue cue) {
    switch (cue) {
        case Cue::ButtonTap: return "tap";
        case Cue::BlockBroken: return "block broken";
        case Cue::WaveCleared: return "wave cleared";
        case Cue::LevelUp: return "level up";
        case Cue::RewardPaid: return "reward paid";
        case Cue::BossArrives: return "boss arrives";
    }
    return "";
}

SoundClip SynthesizeCue(Cue cue) {
    std::vector<float> samples = Samples(cue);
    FadeIn(samples);
    FadeOut(samples);
    return SoundClip(std::string(CueName(cue)), ToPcm(samples));
}

}  // namespace volley::platform
