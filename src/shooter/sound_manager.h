#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/component.h"

namespace volley::platform {
class AudioDevice;
class SoundClip;
}  // namespace volley::platform

namespace volley {

// Whether the game's sounds play, and where they are heard. Sound is on
// unless "SOUND" holds 1.
class SoundManager : public platform::Behaviour<SoundManager> {
public:
    static inline platform::Ref<SoundManager> _instance;

    bool hasSound = true;
    // Where a played clip goes, usually `Through(the app's audio device)`.
    // Without one, plays are dropped, as in headless runs.
    std::function<void(const platform::SoundClip&)> output;

    static constexpr int32_t kMuted = 1;

    // An output that plays on the device, which must outlive the scene.
    static std::function<void(const platform::SoundClip&)> Through(platform::AudioDevice& device);

    void OnCreate() override;
    void OnStart() override;

    // Plays the clip whatever hasSound says; callers ask it first.
    void Play(const platform::SoundClip& clip) const;
};

}  // namespace volley
