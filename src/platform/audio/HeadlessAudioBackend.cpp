/*
 * Mirrors each voice as a map entry that lives from play() until stop(); no clock runs here, so a
 * clip that has played out stays listed until its source stops the voice.
 */
#include "platform/audio/HeadlessAudioBackend.h"

namespace engine {

void HeadlessAudioBackend::play(std::uint64_t voice, const AudioClipRef& clip, float gain, float pitch,
                                bool loop) {
  // Playing on a number already in use overwrites its entry, so a restart still counts as one
  // voice.
  voices_[voice] = HeadlessVoice{clip, gain, pitch, loop};
}

void HeadlessAudioBackend::stop(std::uint64_t voice) {
  voices_.erase(voice);
}

void HeadlessAudioBackend::setParams(std::uint64_t voice, float gain, float pitch, bool loop) {
  auto it = voices_.find(voice);
  // Changes to an unlisted voice are dropped; indexing the map instead would create an entry with
  // no clip.
  if (it == voices_.end()) return;
  it->second.gain = gain;
  it->second.pitch = pitch;
  it->second.loop = loop;
}

const HeadlessVoice* HeadlessAudioBackend::voice(std::uint64_t id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

int HeadlessAudioBackend::voicesPlaying(std::string_view clipName) const {
  int count = 0;
  for (const auto& [id, v] : voices_)
    if (v.clip && v.clip->name == clipName) ++count;
  return count;
}

}  // namespace engine
