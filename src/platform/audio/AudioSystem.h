#pragma once
// The audio model's engine side: the master volume, the back end that mirrors what sources do
// (headless unless the front end installs a device), voice numbers, and the history of every
// play, kept whatever the back end, for tests and the headless run's dump.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class HeadlessAudioBackend;

struct PlayRecord {
  std::string clip;
  float gain;  // source volume times the one-shot scale, master volume not included
  float pitch;
  bool loop;
  double time;  // game clock
  std::uint64_t voice = 0;
  bool oneShot = false;
  std::string source;  // name of the source's object
};

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  float masterVolume() const { return master_; }
  // Clamped to 0..1; goes to the back end as the listener gain.
  void setMasterVolume(float volume);

  // Installs a back end (null puts a fresh headless one back) and gives it the master volume.
  // Install it before sounds play: voices already playing are not carried over.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The installed back end when it is the headless one, else null.
  HeadlessAudioBackend* headless() { return headless_; }

  std::uint64_t newVoice() { return ++lastVoice_; }

  // Every play through any source, in order.
  const std::vector<PlayRecord>& history() const { return history_; }
  void record(PlayRecord r);
  int playCount(const std::string& clipName) const;
  void clearHistory() { history_.clear(); }

 private:
  float master_ = 1.0f;
  std::unique_ptr<AudioBackend> backend_;
  HeadlessAudioBackend* headless_ = nullptr;
  std::uint64_t lastVoice_ = 0;
  std::vector<PlayRecord> history_;
};

}  // namespace engine
