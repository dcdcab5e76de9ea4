/*
 * Connects freshly built scenes to sound. PlayGameSoundsOn stores one output for the whole
 * program, and HearSceneSounds copies it into a scene's SoundManager along with the shared cues. A
 * scene that already took its output keeps it when the device is changed later.
 */
#include "shell/scenes/scene_sounds.h"

#include <functional>
#include <memory>

#include "engine/ui/ui_button.h"
#include "platform/audio/cue_sounds.h"
#include "widgets/sound_manager.h"

namespace volley::shell {
namespace {

using SoundOutput = std::function<void(const platform::SoundClip&)>;
using CueClips = decltype(SoundManager::cues);

SoundOutput& SceneSoundOutput() {
    static SoundOutput output;
    return output;
}

// Made once: the samples never change, and every scene shares them.
const CueClips& MadeCues() {
    static const CueClips clips = [] {
        CueClips made;
        for (platform::Cue cue : platform::kAllCues) {
            made[static_cast<std::size_t>(cue)] = std::make_shared<const platform::SoundClip>(platform::SynthesizeCue(cue));
        }
        return made;
    }();
    return clips;
}

}  // namespace

void PlayGameSoundsOn(platform::AudioDevice* device) {
    SceneSoundOutput() = device != nullptr ? SoundManager::Through(*device) : SoundOutput{};
}

void HearSceneSounds(platform::World& world, SoundManager& sound) {
    sound.output = SceneSoundOutput();
    sound.cues = MadeCues();
    // Buttons created after this call get no tap cue, so the scene's interface has to be complete
    // by now.
    for (const platform::Ref<platform::UiButton>& button : world.FindAll<platform::UiButton>(true)) {
        button->AddListener([] { SoundManager::PlayCue(platform::Cue::ButtonTap); });
    }
}

}  // namespace volley::shell
