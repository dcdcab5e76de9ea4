#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/part.h"
#include "platform/audio/cue_sounds.h"

namespace volley::platform {
class AudioDevice;
class SoundClip;
class UiImage;
}  // namespace volley::platform

namespace volley {

// Whether the game's sounds play, where they are heard, and the sound
// button's icon. Sound is on unless "SOUND" holds 1.
class SoundManager : public platform::Behaviour<SoundManager> {
public:
    static inline platform::Part<SoundManager> _instance{"SoundManager"};

    bool hasSound = true;
    platform::Ref<platform::UiImage> soundImage;  // the sound button's icon; may be absent
    void MapHandles(const platform::CloneMap& map) override { map(soundImage); }
    std::string spSound;                          // picture shown while sound is on
    std::string spNoSound;                        // picture shown while sound is off
    // Where a played clip goes, usually `Through(the app's audio device)`.
    // Without one, plays are dropped, as in headless runs.
    std::function<void(const platform::SoundClip&)> output;
    // The clip of each cue, in the order of `platform::kAllCues`; a missing one stays silent.
    std::array<std::shared_ptr<const platform::SoundClip>, platform::kAllCues.size()> cues;

    static constexpr int32_t kMuted = 1;
    static constexpr int32_t kOn = 0;

    // An output that plays on the device, which must outlive the scene.
    static std::function<void(const platform::SoundClip&)> Through(platform::AudioDevice& device);

    void OnStart() override;

    // The sound button: flips the flag, the icon and "SOUND". Only the flag
    // changes; each sound asks it before playing.
    void TurnOnOffSound();

    // Plays the clip whatever hasSound says; callers ask it first.
    void Play(const platform::SoundClip& clip) const;
    // Plays a cue when sound is on; nothing when the scene has no sound manager.
    static void PlayCue(platform::Cue cue);

private:
    void ShowIcon(const std::string& picture);
};

}  // namespace volley
