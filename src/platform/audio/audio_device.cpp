#include "platform/audio/audio_device.h"

#include <SDL.h>

#include <span>
#include <string>

#include "platform/log.h"

namespace volley::platform {
namespace {

// Small enough that a hit sounds with the contact, large enough for slow devices.
constexpr Uint16 kBufferFrames = 512;

// Locks the mixer against the audio thread for one call.
class MixerLock {
public:
    explicit MixerLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~MixerLock() { SDL_UnlockAudioDevice(device_); }
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

AudioDevice::AudioDevice(AudioMode mode) : mixer_(std::make_unique<VoiceMixer>()) {
    if (mode == AudioMode::Speakers) Open();
}

AudioDevice::~AudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line(std::string("no audio (") + SDL_GetError() + "), playing silently");
        return;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SoundClip::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioDevice::FillStream;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        Log::Line(std::string("no audio device (") + SDL_GetError() + "), playing silently");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void AudioDevice::FillStream(void* self, std::uint8_t* stream, int length) {
    auto* device = static_cast<AudioDevice*>(self);
    device->mixer_->Mix(std::span(reinterpret_cast<std::int16_t*>(stream), std::size_t(length) / 2));
}

void AudioDevice::Play(const SoundClip& clip, float volume) {
    if (!device_) return;
    MixerLock lock(device_);
    mixer_->Start(clip, volume);
}

void AudioDevice::SetMasterVolume(float volume) {
    if (!device_) {
        mixer_->SetMasterVolume(volume);
        return;
    }
    MixerLock lock(device_);
    mixer_->SetMasterVolume(volume);
}

std::size_t AudioDevice::ActiveVoices() const {
    if (!device_) return 0;
    MixerLock lock(device_);
    return mixer_->ActiveVoices();
}

}  // namespace volley::platform
