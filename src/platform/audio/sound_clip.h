#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace volley::platform {

// A short mono sound in 16-bit samples. Playing voices share the samples, so a
// clip may be dropped while it is still sounding.
class SoundClip {
public:
    static constexpr int kSampleRate = 44100;

    SoundClip(std::string name, std::vector<std::int16_t> samples);

    const std::string& Name() const { return name_; }
    std::span<const std::int16_t> Samples() const { return *samples_; }
    float DurationSeconds() const { return float(samples_->size()) / kSampleRate; }
    const std::shared_ptr<const std::vector<std::int16_t>>& SharedSamples() const { return samples_; }

private:
    std::string name_;
    std::shared_ptr<const std::vector<std::int16_t>> samples_;
};

}  // namespace volley::platform
