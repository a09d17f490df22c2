#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace engine {
namespace {
class SilentBackend : public AudioBackend {
 public:
  void play(std::uint64_t, const AudioClipRef&, float, float, bool) override {}
  void stop(std::uint64_t) override {}
  void setParams(std::uint64_t, float, float, bool) override {}
  void setMasterVolume(float) override {}
};
}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentBackend>()) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::setMasterVolume(float v) { master_ = v; backend_->setMasterVolume(v); }
void AudioSystem::setBackend(std::unique_ptr<AudioBackend> b) { backend_ = std::move(b); backend_->setMasterVolume(master_); }
void AudioSystem::record(PlayRecord r) { history_.push_back(std::move(r)); }
int AudioSystem::playCount(const std::string& n) const {
  return static_cast<int>(std::count_if(history_.begin(), history_.end(), [&](const PlayRecord& r) { return r.clip == n; }));
}

void AudioSource::setVolume(float v) { volume_ = v; }
void AudioSource::setPitch(float p) { pitch_ = p; }
void AudioSource::setLoop(bool on) { loop_ = on; }
void AudioSource::play() { playing_ = true; startedAt_ = time().now(); endsAt_ = startedAt_ + (clip ? clip->length() / pitch_ : 0); if (clip) audio().record({clip->name, volume_, pitch_, loop_, startedAt_}); }
void AudioSource::stop() { playing_ = false; }
void AudioSource::playOneShot(AudioClipRef c, float s) { if (c) audio().record({c->name, volume_ * s, pitch_, false, time().now()}); }
bool AudioSource::isPlaying() const { return playing_ && (loop_ || time().now() < endsAt_); }
void AudioSource::onEnable() { if (playOnActivation) play(); }
void AudioSource::onDisable() { stop(); }
void AudioSource::onRemove() { stop(); }

}  // namespace engine
