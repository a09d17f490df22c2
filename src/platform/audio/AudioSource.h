#pragma once
// An audio source. Its playing state is computed on the game clock: a source that is not
// looping stops when its clip ends (length / pitch); turning looping off lets the current pass
// finish; play() restarts; a one-shot plays a clip on a voice of its own without changing the
// source's clip; with playOnActivation the source plays whenever it becomes active and enabled;
// deactivating, disabling or removing it stops it and its one-shots. Volume, pitch and loop
// changes reach the voices that are playing at once.

#include <cstdint>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Playhead.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 3.0f;

  // The clip play() starts. Changing it leaves a voice that is playing as it is; the next
  // play() takes the new clip.
  AudioClipRef clip;
  bool playOnActivation = false;
  // Heard from where its object is (fainter with distance, on a device that can), rather than
  // at the listener. Volumes, plays and what the model records stay the same either way.
  bool spatial = false;

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // clamped to kMinPitch..kMaxPitch
  bool loop() const { return loop_; }
  void setLoop(bool on);

  // Starts the clip from its beginning. Without a clip, or while the source is inactive or
  // disabled, nothing plays and a warning names the object.
  void play();
  // Stops the clip and every one-shot of this source.
  void stop();
  // Plays `oneShot` once at volume * volumeScale on a voice of its own.
  void playOneShot(AudioClipRef oneShot, float volumeScale = 1.0f);
  // True while the source's own clip plays (one-shots not included).
  bool isPlaying() const;
  // One-shots of this source still sounding.
  int oneShotsPlaying() const;
  // Seconds into the current pass of the clip, 0 when not playing.
  float playbackTime() const;

  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;
  void onRemove() override;

  // The voice of the source's own clip (0 before the first play).
  std::uint64_t voiceId() const { return voice_; }
  // Tells the back end where this source's sounding voices are now (for a spatial source).
  void placeVoices(AudioBackend& backend) const;

 private:
  struct OneShot {
    std::uint64_t voice;
    float volumeScale;
    Playhead head;
  };

  bool canPlay(const AudioClipRef& c, const char* what) const;
  // Ends what has played out and tells the back end.
  void settle();
  void rebaseAll(double now);
  void pushParams();

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  Playhead head_;
  std::uint64_t voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
