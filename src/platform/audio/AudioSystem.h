#pragma once
// The audio model's engine side: the master volume, the back end that mirrors what sources do
// (headless unless the front end installs a device), voice numbers, and what has played: a
// count of plays for each clip, and the records of the latest plays where something (a test)
// asks for them. The game runs for hours: nothing here grows with the number of plays.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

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

  // Keeps the records of the latest `limit` plays from now on (0, the default, keeps none).
  void keepHistory(std::size_t limit);
  // The plays kept by keepHistory, oldest first.
  const std::deque<PlayRecord>& history() const { return history_; }
  void record(PlayRecord r);
  // Plays of a clip by that name since the engine started, kept or not.
  int playCount(const std::string& clipName) const;
  // Plays of any clip since the engine started.
  std::uint64_t plays() const { return plays_; }

 private:
  float master_ = 1.0f;
  std::unique_ptr<AudioBackend> backend_;
  HeadlessAudioBackend* headless_ = nullptr;
  std::uint64_t lastVoice_ = 0;
  std::size_t historyLimit_ = 0;
  std::deque<PlayRecord> history_;
  std::map<std::string, int, std::less<>> playCounts_;  // one entry for each clip name
  std::uint64_t plays_ = 0;
};

}  // namespace engine
