#pragma once
// An audio source. Playing state is computed on the game clock: a source that is not looping
// stops when its clip ends (length / pitch); turning looping off lets the current pass finish;
// play() restarts; a one-shot plays a clip without changing the source's clip; with
// playOnActivation the source plays whenever it becomes active and enabled; deactivating or
// disabling it stops it.

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  bool playOnActivation = false;

  float volume() const { return volume_; }
  void setVolume(float v);
  float pitch() const { return pitch_; }
  void setPitch(float p);
  bool loop() const { return loop_; }
  void setLoop(bool on);

  void play();
  void stop();
  void playOneShot(AudioClipRef oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;
  void onRemove() override;

  std::uint64_t voiceId() const { return voice_; }

 private:
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  double startedAt_ = 0;
  double endsAt_ = 0;  // for a non-looping pass
  std::uint64_t voice_ = 0;
};

}  // namespace engine
