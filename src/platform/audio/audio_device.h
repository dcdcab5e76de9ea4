#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/sound_clip.h"
#include "platform/audio/voice_mixer.h"

namespace volley::platform {

// Silent: never opens a device (headless runs). Speakers: opens the default
// device at once; the last device closed quits the audio system.
// RunSpeakers: the one device of a game run. A sound card can take long to
// answer, so it opens on a helper thread while the run starts (plays before
// then are dropped); and closing it leaves the audio system up for the
// process's exit, since quitting it waits on SDL's device watcher, which
// sleeps a tenth of a second at a time.
enum class AudioMode { Silent, Speakers, RunSpeakers };

// The sound output. Without a device (headless runs, CI, a dummy or missing
// driver, a failed open) it stays silent: plays are dropped, nothing fails.
class AudioDevice {
public:
    explicit AudioDevice(AudioMode mode = AudioMode::Speakers);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const;
    // Returns once the device is open or known to stay shut: true if open.
    bool WaitUntilSettled();
    // volume 0..1.
    void Play(const SoundClip& clip, float volume = 1.f);
    // The game's sound switch: 0 mutes everything.
    void SetMasterVolume(float volume);
    std::size_t ActiveVoices() const;

private:
    static void FillStream(void* self, std::uint8_t* stream, int length);
    void Open();
    // The opened device, or 0 with the reason in `failure`.
    std::uint32_t OpenDevice(std::string& failure);

    // Guards device_ and the mixer while no device plays it, against the
    // opening thread. Once open, the device's own lock guards the mixer.
    mutable std::mutex mutex_;
    std::unique_ptr<VoiceMixer> mixer_;
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    bool quitsSystem_ = true;
    std::thread opener_;
};

}  // namespace volley::platform
