#include "platform/audio/AudioSystem.h"

#include <algorithm>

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
    headless_ = headless.get();
    backend = std::move(headless);
  } else {
    headless_ = dynamic_cast<HeadlessAudioBackend*>(backend.get());
  }
  backend_ = std::move(backend);
  backend_->setMasterVolume(master_);
}

void AudioSystem::record(PlayRecord r) {
  history_.push_back(std::move(r));
}

int AudioSystem::playCount(const std::string& clipName) const {
  return static_cast<int>(std::count_if(history_.begin(), history_.end(),
                                        [&](const PlayRecord& r) { return r.clip == clipName; }));
}

}  // namespace engine
