/*
 * Keeps the sound flag, the button's icon and the saved switch in step, and plays cues through the
 * scene's instance.
 */
#include "widgets/sound_manager.h"

#include "engine/ui/ui_image.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/audio/audio_device.h"
#include "platform/settings_store.h"

namespace volley {

std::function<void(const platform::SoundClip&)> SoundManager::Through(platform::AudioDevice& device) {
    return [&device](const platform::SoundClip& clip) { device.Play(clip); };
}

void SoundManager::OnStart() {
    // Only the muted case needs work: hasSound starts true, and the icon stays as the scene set
    // it.
    if (LoadSavedInt(platform::Settings(), SavedKeys::SOUND, kOn, saved_ranges::kSwitch) != kMuted) return;
    hasSound = false;
    ShowIcon(spNoSound);
}

void SoundManager::TurnOnOffSound() {
    // Flipped first, because the icon and the saved value are both taken from the new flag.
    hasSound = !hasSound;
    ShowIcon(hasSound ? spSound : spNoSound);
    platform::Settings().SetInt(SavedKeys::SOUND, hasSound ? kOn : kMuted);
}

void SoundManager::Play(const platform::SoundClip& clip) const {
    if (output) output(clip);
}

void SoundManager::PlayCue(platform::Cue cue) {
    if (!_instance || !_instance->hasSound) return;
    // The cue's numeric value is the index, so the array must follow the enum's order.
    const auto& clip = _instance->cues[static_cast<std::size_t>(cue)];
    if (clip) _instance->Play(*clip);
}

void SoundManager::ShowIcon(const std::string& picture) {
    if (soundImage && !picture.empty()) soundImage->SetPicture(picture);
}

}  // namespace volley
