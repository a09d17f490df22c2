#pragma once
// The back end that plays nothing and keeps the state a device would have: which voices play
// which clip with what gain, pitch and loop flag, and the listener gain. Tests and the headless
// run read it.

#include <cstdint>
#include <map>
#include <string_view>

#include "platform/audio/AudioBackend.h"

namespace engine {

struct HeadlessVoice {
  AudioClipRef clip;
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

class HeadlessAudioBackend : public AudioBackend {
 public:
  void play(std::uint64_t voice, const AudioClipRef& clip, float gain, float pitch, bool loop) override;
  void stop(std::uint64_t voice) override;
  void setParams(std::uint64_t voice, float gain, float pitch, bool loop) override;
  void setMasterVolume(float volume) override { master_ = volume; }

  float masterVolume() const { return master_; }
  // Voices playing now, by voice number.
  const std::map<std::uint64_t, HeadlessVoice>& voices() const { return voices_; }
  // The voice's state, or null when it is not playing.
  const HeadlessVoice* voice(std::uint64_t id) const;
  // How many voices play a clip of this name now.
  int voicesPlaying(std::string_view clipName) const;

 private:
  std::map<std::uint64_t, HeadlessVoice> voices_;
  float master_ = 1;
};

}  // namespace engine
