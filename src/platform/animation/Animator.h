#pragma once
// An animation controller: int and bool parameters, a playback speed, a root-motion switch and
// states, each with a clip; transitions are chosen by the parameters. Clip events call the
// operations bound by name with bindEvent. Advanced by the scene's animation system after the
// frame's updates (only while active, enabled and started).
//
// Each advance: the first transition that applies (from the current state, or from "" = any
// state, to another state) is taken and the new state starts at time 0; then the state's clip
// moves on by dt * speed * state speed (0 or less holds), the pose is written, and the events
// crossed fire once per pass (after the pose, so a handler that spawns at a muzzle sees it).
//
// Root motion. Off: every track writes its local values, the animated object's own ("" path)
// included. On: the descendants' tracks still write their values, but the object's own
// position and rotation tracks are applied as the change since the last advance, in the
// object's own frame (position += rotation * delta, rotation = rotation * delta), so a body
// that a script flies forward keeps its place and heading and the clip only adds its motion on
// top. The object's own scale track is written as is in both modes.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipEventHandlers.h"
#include "platform/animation/ClipPlayback.h"
#include "platform/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  using Condition = std::function<bool(const Animator&)>;
  struct State {
    std::string name;
    ClipRef clip;  // may be null: a state that holds the pose
    float speed = 1.0f;
  };
  struct Transition {
    std::string from;  // "" = from any state (never into the state it is in)
    std::string to;
    Condition condition;     // null: always
    bool atClipEnd = false;  // also wait until the current clip has finished one pass
  };
  // Conditions for the usual transitions.
  static Condition ifBool(std::string parameter, bool value);
  static Condition ifInt(std::string parameter, int value);

  float speed = 1.0f;
  bool applyRootMotion = false;

  void addState(State state);  // the first state added is the entry state
  void addTransition(Transition transition);
  void bindEvent(std::string function, std::function<void()> handler);

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInt(std::string_view name, int value);
  int getInt(std::string_view name) const;

  // Jumps to a state at time 0; false (and nothing changes) if there is no state by that name.
  bool play(std::string_view state);
  const std::string& currentState() const { return current_; }
  float stateTime() const { return playback_.time(); }

  // Becoming active again restarts the entry state; the parameters keep their values.
  void onEnable() override;
  void onDisable() override;

  // Animation system side: one frame of `dt` seconds.
  void advance(float dt);

 private:
  const State* findState(std::string_view name) const;
  void enter(const State& state);
  void takeTransition();
  bool transitionApplies(const Transition& t) const;
  void writePose(const std::vector<ClipPlayback::Span>& spans);
  void applyRootDelta(const Track& root, const std::vector<ClipPlayback::Span>& spans);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  ClipEventHandlers handlers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::string current_;
  ClipPlayback playback_;
  unsigned entries_ = 0;  // counts state entries, so event firing notices a jump
};

}  // namespace engine
