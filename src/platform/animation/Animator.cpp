/*
 * Runs a state machine over clips. The parameters feed the conditions, and every change of state,
 * by play(), a transition, the first addState() or onEnable(), goes through enter(), which
 * restarts playback_ and raises entries_. Each advance() takes at most one transition, moves the
 * playhead, writes the pose and fires the events last, as a handler may change the state or
 * destroy the component.
 */
#include "platform/animation/Animator.h"

#include <cassert>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

// The parameter is looked up each time the condition is asked; one never set reads as false, so
// ifBool(p, false) holds from the start.
Animator::Condition Animator::ifBool(std::string parameter, bool value) {
  return [p = std::move(parameter), value](const Animator& a) { return a.getBool(p) == value; };
}

Animator::Condition Animator::ifInt(std::string parameter, int value) {
  return [p = std::move(parameter), value](const Animator& a) { return a.getInt(p) == value; };
}

void Animator::addState(State state) {
  states_.push_back(std::move(state));
  if (current_.empty()) enter(states_.front());
}

void Animator::addTransition(Transition transition) {
  transitions_.push_back(std::move(transition));
}

void Animator::bindEvent(std::string function, std::function<void()> handler) {
  handlers_.bind(std::move(function), std::move(handler));
}

void Animator::setBool(std::string_view name, bool value) {
  bools_.insert_or_assign(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::setInt(std::string_view name, int value) {
  ints_.insert_or_assign(std::string(name), value);
}

int Animator::getInt(std::string_view name) const {
  auto it = ints_.find(name);
  return it != ints_.end() ? it->second : 0;
}

bool Animator::play(std::string_view state) {
  const State* s = findState(state);
  if (!s) return false;
  enter(*s);
  return true;
}

void Animator::onEnable() {
  scene().animation().add(*this);
  if (!states_.empty()) enter(states_.front());
}

void Animator::onDisable() {
  scene().animation().remove(*this);
}

void Animator::advance(float dt) {
  if (states_.empty()) return;
  // Before time moves, so a newly entered state already receives this frame's dt.
  takeTransition();
  const State* state = findState(current_);
  if (!state) return;
  const std::vector<ClipPlayback::Span> spans = playback_.advance(dt * speed * state->speed);
  const ClipRef clip = playback_.clip();
  if (!clip) return;
  writePose(spans);
  const std::shared_ptr<Lifetime> life = lifetime();
  // Any enter() in a handler, even into the same state, changes entries_ and drops the events
  // still due.
  const unsigned entry = entries_;
  handlers_.fire(*clip, spans, [&] { return life->alive && isActiveAndEnabled() && entries_ == entry; });
}

const Animator::State* Animator::findState(std::string_view name) const {
  for (const State& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::enter(const State& state) {
  current_ = state.name;
  playback_.start(state.clip);
  ++entries_;
}

void Animator::takeTransition() {
  for (const Transition& t : transitions_) {
    if (!transitionApplies(t)) continue;
    const State* to = findState(t.to);
    assert(to && "Animator: a transition leads to a state that was never added; add the state");
    if (!to) continue;
    enter(*to);
    return;
  }
}

bool Animator::transitionApplies(const Transition& t) const {
  const bool fromHere = t.from.empty() ? t.to != current_ : t.from == current_;
  if (!fromHere) return false;
  // A looping clip never finishes but counts passes. A state without a clip does neither, so it
  // never leaves by an atClipEnd transition.
  if (t.atClipEnd && !playback_.finished() && playback_.completedPasses() == 0) return false;
  return !t.condition || t.condition(*this);
}

void Animator::writePose(const std::vector<ClipPlayback::Span>& spans) {
  const AnimationClip& clip = *playback_.clip();
  const float t = playback_.time();
  if (!applyRootMotion) {
    clip.apply(object(), t);
    return;
  }
  clip.apply(object(), t, RootTracks::Skip);
  for (const Track& track : clip.tracks) {
    if (!track.isRoot()) continue;
    applyRootDelta(track, spans);
    if (auto s = track.scaleAt(t)) object().setLocalScale(*s);
  }
}

// Sums the change span by span, so a loop's wrap is not read as a jump back. With x going from 0
// to 2 over a 1 s loop, a step from 0.75 to 0.25 of the next pass moves 0.5 + 0.5 = 1, not 0.5 -
// 1.5 = -1.
void Animator::applyRootDelta(const Track& root, const std::vector<ClipPlayback::Span>& spans) {
  Vec3 moved(0);
  Quat turned(1, 0, 0, 0);
  for (const ClipPlayback::Span& span : spans) {
    if (!root.position.empty()) moved += *root.positionAt(span.to) - *root.positionAt(span.from);
    if (!root.rotation.empty())
      turned = turned * glm::inverse(*root.rotationAt(span.from)) * *root.rotationAt(span.to);
  }
  // Moved before it is turned, so the step follows the rotation held before this advance.
  if (!root.position.empty()) object().translate(moved, Space::Self);
  if (!root.rotation.empty()) object().setLocalRotation(object().localRotation() * turned);
}

}  // namespace engine
