#pragma once
// The audio model's engine side: the master volume and a back end that mirrors what sources
// do. The headless back end keeps a history of plays for tests; the OpenAL one (front end)
// makes them heard.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A voice starts `clip` (a source's clip, or a one-shot on its own voice).
  virtual void play(std::uint64_t voice, const AudioClipRef& clip, float gain, float pitch, bool loop) = 0;
  virtual void stop(std::uint64_t voice) = 0;
  virtual void setParams(std::uint64_t voice, float gain, float pitch, bool loop) = 0;
  virtual void setMasterVolume(float volume) = 0;
  // Once a frame, after the frame's steps.
  virtual void update() {}
};

struct PlayRecord {
  std::string clip;
  float gain;
  float pitch;
  bool loop;
  double time;
};

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();

  float masterVolume() const { return master_; }
  void setMasterVolume(float volume);

  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  std::uint64_t newVoice() { return ++lastVoice_; }
  // Every play through any source, in order (kept for tests and the headless dump).
  const std::vector<PlayRecord>& history() const { return history_; }
  void record(PlayRecord r);
  int playCount(const std::string& clipName) const;
  void clearHistory() { history_.clear(); }

 private:
  float master_ = 1.0f;
  std::unique_ptr<AudioBackend> backend_;
  std::uint64_t lastVoice_ = 0;
  std::vector<PlayRecord> history_;
};

}  // namespace engine
