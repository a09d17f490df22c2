#pragma once
// The master volume a scene plays at: silence while the sound switch of the controls options is
// off ("SaveAudio" 1), otherwise the player's master volume from the audio options
// ("AudioTotal"). Every place that switches the sound on reads it from here, so that the master
// slider counts in the game as well as in the menu. Until the audio options have first been
// opened only the main menu writes the key, so a 0 then means it was never written (a game
// started straight into "juego" on a fresh store), and the first-run master volume stands in.

#include <string_view>

#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

inline float audibleMasterVolume(const engine::SettingsStore& store) {
  if (stored::read(store, stored::kAudio) != 0) return 0.0f;
  const float volume = store.getFloat(keys::kAudioTotal);
  if (volume == 0.0f && !stored::audioOptionsOpened(store)) {
    for (const auto& [key, value] : keys::kFirstRunVolumes)
      if (std::string_view(key) == keys::kAudioTotal) return value;
  }
  return volume;
}

}  // namespace torreta
