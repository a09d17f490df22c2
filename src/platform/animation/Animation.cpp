/*
 * Plays one clip at a time on the object, chosen by name from clips_. play() and stop() only set
 * what is playing and raise plays_; time, pose and events move in advance(), which the scene's
 * animation system calls once onEnable has joined it. A stopped object keeps the pose last
 * written, since nothing here resets it.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

void Animation::addClip(ClipRef clip) {
  if (!clip) return;
  const std::string name = clip->name;
  clips_.insert_or_assign(name, std::move(clip));
}

void Animation::setClipSpeed(std::string_view clip, float speed) {
  speeds_.insert_or_assign(std::string(clip), speed);
}

float Animation::clipSpeed(std::string_view clip) const {
  auto it = speeds_.find(clip);
  return it != speeds_.end() ? it->second : 1.0f;
}

bool Animation::play(std::string_view clip) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) return false;
  playing_ = it->first;
  playback_.start(it->second);
  ++plays_;
  return true;
}

void Animation::stop() {
  playing_.clear();
  ++plays_;
}

bool Animation::isPlaying() const {
  return !playing_.empty();
}

bool Animation::isPlaying(std::string_view clip) const {
  return !playing_.empty() && playing_ == clip;
}

void Animation::bindEvent(std::string function, std::function<void()> handler) {
  handlers_.bind(std::move(function), std::move(handler));
}

void Animation::onEnable() {
  scene().animation().add(*this);
}

void Animation::onDisable() {
  scene().animation().remove(*this);
}

void Animation::advance(float dt) {
  if (playing_.empty()) return;
  // Keeps the clip alive to the end of this call, even if a handler replaces it in clips_ or
  // starts another.
  const ClipRef clip = playback_.clip();
  const std::vector<ClipPlayback::Span> spans = playback_.advance(dt * clipSpeed(playing_));
  clip->apply(object(), playback_.time());
  if (playback_.finished()) playing_.clear();
  // Taken before firing: a handler may destroy this component, so the lifetime flag is read ahead
  // of any member.
  const std::shared_ptr<Lifetime> life = lifetime();
  const unsigned play = plays_;
  // A clip that ends in this advance still fires its last events.
  handlers_.fire(*clip, spans, [&] { return life->alive && isActiveAndEnabled() && plays_ == play; });
}

}  // namespace engine
