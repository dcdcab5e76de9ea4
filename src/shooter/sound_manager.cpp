/*
 * Publishes itself on creation, reads the saved sound switch at start and hands clips to the
 * output when one is set.
 */
#include "shooter/sound_manager.h"

#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/audio/audio_device.h"
#include "platform/settings_store.h"

namespace volley {

std::function<void(const platform::SoundClip&)> SoundManager::Through(platform::AudioDevice& device) {
    return [&device](const platform::SoundClip& clip) { device.Play(clip); };
}

void SoundManager::OnCreate() { _instance = Self<SoundManager>(); }

void SoundManager::OnStart() {
    // The fallback 0 differs from kMuted, so an unsaved setting leaves hasSound true.
    if (LoadSavedInt(platform::Settings(), SavedKeys::SOUND, 0, saved_ranges::kSwitch) == kMuted) hasSound = false;
}

void SoundManager::Play(const platform::SoundClip& clip) const {
    if (output) output(clip);
}

}  // namespace volley
