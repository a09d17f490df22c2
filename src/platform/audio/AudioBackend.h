#pragma once
// What the audio model tells a sound device. Voices are numbered by the AudioSystem; a source
// keeps one voice for its own clip and takes a new one for every one-shot. The model computes
// when a voice ends on the game clock and then calls stop(), so a back end may forget a voice
// there (a stop after the device has already finished it is normal and harmless).

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` on `voice` from its beginning; a voice that is already playing restarts with
  // the new clip. `gain` is the source's volume (times a one-shot's scale), 0..1, without the
  // master volume; `pitch` is a playback-rate factor (> 0); a looping voice never ends by itself.
  virtual void play(std::uint64_t voice, const AudioClipRef& clip, float gain, float pitch, bool loop) = 0;
  virtual void stop(std::uint64_t voice) = 0;
  // New gain, pitch or loop flag for a playing voice; turning loop off lets the current pass
  // finish. Unknown voices are ignored.
  virtual void setParams(std::uint64_t voice, float gain, float pitch, bool loop) = 0;
  // The listener gain, 0..1, applied on top of every voice.
  virtual void setMasterVolume(float volume) = 0;
  // Where a spatial voice sounds from, in world coordinates: a device may make it fainter with
  // distance and pan it. A voice never placed sounds at the listener.
  virtual void place(std::uint64_t /*voice*/, Vec3 /*position*/) {}
  // Once a frame, after the frame's steps.
  virtual void update() {}
};

}  // namespace engine
