#include "platform/audio/audio_device.h"

#include <SDL.h>

#include <span>
#include <string>

#include "platform/audio/alsa_messages.h"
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
    if (mode == AudioMode::Silent) return;
    if (mode == AudioMode::RunSpeakers) {
        quitsSystem_ = false;
#ifndef __EMSCRIPTEN__
        opener_ = std::thread([this] {
            Open();
            SDL_TLSCleanup();  // SDL frees its per-thread error text only for threads it made
        });
        return;
#endif
    }
    Open();
}

AudioDevice::~AudioDevice() {
    if (opener_.joinable()) opener_.join();
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_ && quitsSystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
    // ALSA tells at length, eight lines without a sound card, what one line
    // says: its lines go to the log file only.
    AlsaMessages::Keep();
    std::string failure;
    const SDL_AudioDeviceID opened = OpenDevice(failure);
    for (const std::string& line : AlsaMessages::Take()) Log::Quiet(line);
    if (!opened) {
        Log::Line(failure + ", playing silently");
        return;
    }
    // Opened paused: the mixer is first read after this, under the device's lock.
    SDL_PauseAudioDevice(opened, 0);
}

std::uint32_t AudioDevice::OpenDevice(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = std::string("no audio (") + SDL_GetError() + ")";
        return 0;
    }
    {
        std::lock_guard lock(mutex_);
        subsystemStarted_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SoundClip::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioDevice::FillStream;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!opened) {
        failure = std::string("no audio device (") + SDL_GetError() + ")";
        return 0;
    }
    std::lock_guard lock(mutex_);
    device_ = opened;
    return opened;
}

bool AudioDevice::IsOpen() const {
    std::lock_guard lock(mutex_);
    return device_ != 0;
}

bool AudioDevice::WaitUntilSettled() {
    if (opener_.joinable()) opener_.join();
    return IsOpen();
}

void AudioDevice::FillStream(void* self, std::uint8_t* stream, int length) {
    auto* device = static_cast<AudioDevice*>(self);
    device->mixer_->Mix(std::span(reinterpret_cast<std::int16_t*>(stream), std::size_t(length) / 2));
}

void AudioDevice::Play(const SoundClip& clip, float volume) {
    std::lock_guard lock(mutex_);
    if (!device_) return;
    MixerLock mixing(device_);
    mixer_->Start(clip, volume);
}

void AudioDevice::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    if (!device_) {
        mixer_->SetMasterVolume(volume);
        return;
    }
    MixerLock mixing(device_);
    mixer_->SetMasterVolume(volume);
}

std::size_t AudioDevice::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    if (!device_) return 0;
    MixerLock mixing(device_);
    return mixer_->ActiveVoices();
}

}  // namespace volley::platform
