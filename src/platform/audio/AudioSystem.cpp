/*
 * Holds the one installed back end and tallies plays. The constructor installs a headless one
 * through setBackend(), so backend_ is set from then on, and each back end gets the stored master
 * volume as it is installed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "platform/audio/HeadlessAudioBackend.h"

namespace engine {

AudioSystem::AudioSystem() {
  setBackend(nullptr);
}
AudioSystem::~AudioSystem() = default;

void AudioSystem::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setMasterVolume(master_);
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) {
    auto headless = std::make_unique<HeadlessAudioBackend>();
    // Taken before ownership moves on; headless_ only observes what backend_ owns.
    headless_ = headless.get();
    backend = std::move(headless);
  } else {
    headless_ = dynamic_cast<HeadlessAudioBackend*>(backend.get());
  }
  backend_ = std::move(backend);
  backend_->setMasterVolume(master_);
}

void AudioSystem::keepHistory(std::size_t limit) {
  historyLimit_ = limit;
  while (history_.size() > historyLimit_) history_.pop_front();
}

void AudioSystem::record(PlayRecord r) {
  ++plays_;
  if (auto it = playCounts_.find(r.clip); it != playCounts_.end())
    ++it->second;
  else
    playCounts_.emplace(r.clip, 1);
  // Counting comes before this exit, so playCount() and plays() work with no history kept.
  if (historyLimit_ == 0) return;
  // With a limit of 2, plays A, B and C leave B and C.
  if (history_.size() == historyLimit_) history_.pop_front();
  history_.push_back(std::move(r));
}

int AudioSystem::playCount(const std::string& clipName) const {
  const auto it = playCounts_.find(clipName);
  return it != playCounts_.end() ? it->second : 0;
}

}  // namespace engine
