#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"

namespace engine {

void AnimationClip::apply(SceneObject&, float) const {}
void AnimationSystem::add(Animator&) {}
void AnimationSystem::remove(Animator&) {}
void AnimationSystem::add(Animation&) {}
void AnimationSystem::remove(Animation&) {}
void AnimationSystem::advance(float) {}

void Animator::addState(State s) { states_.push_back(std::move(s)); }
void Animator::addTransition(Transition t) { transitions_.push_back(std::move(t)); }
void Animator::bindEvent(std::string f, std::function<void()> h) { handlers_[std::move(f)] = std::move(h); }
void Animator::setBool(std::string_view n, bool v) { bools_[std::string(n)] = v; }
bool Animator::getBool(std::string_view n) const { auto it = bools_.find(n); return it != bools_.end() && it->second; }
void Animator::setInt(std::string_view n, int v) { ints_[std::string(n)] = v; }
int Animator::getInt(std::string_view n) const { auto it = ints_.find(n); return it != ints_.end() ? it->second : 0; }
void Animator::onEnable() {}
void Animator::onDisable() {}
void Animator::advance(float) {}

void Animation::addClip(ClipRef c) { clips_[c->name] = c; }
void Animation::setClipSpeed(std::string_view c, float s) { speeds_[std::string(c)] = s; }
float Animation::clipSpeed(std::string_view c) const { auto it = speeds_.find(c); return it != speeds_.end() ? it->second : 1.0f; }
bool Animation::play(std::string_view c) { if (!clips_.count(std::string(c))) return false; playing_ = std::string(c); time_ = 0; return true; }
void Animation::stop() { playing_.clear(); }
bool Animation::isPlaying() const { return !playing_.empty(); }
bool Animation::isPlaying(std::string_view c) const { return playing_ == c; }
void Animation::onEnable() {}
void Animation::onDisable() {}
void Animation::advance(float) {}

}  // namespace engine
