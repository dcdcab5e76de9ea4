#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/sound_clip.h"
#include "platform/audio/voice_mixer.h"

namespace volley::platform {

enum class AudioMode { Silent, Speakers };

// The sound output. Without a device (headless runs, CI, a dummy or missing
// driver, a failed open) it stays silent: plays are dropped, nothing fails.
class AudioDevice {
public:
    explicit AudioDevice(AudioMode mode = AudioMode::Speakers);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return device_ != 0; }
    // volume 0..1.
    void Play(const SoundClip& clip, float volume = 1.f);
    // The game's sound switch: 0 mutes everything.
    void SetMasterVolume(float volume);
    std::size_t ActiveVoices() const;

private:
    static void FillStream(void* self, std::uint8_t* stream, int length);
    void Open();

    std::unique_ptr<VoiceMixer> mixer_;
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace volley::platform
