#pragma once
// An animation controller: int and bool parameters, a playback speed, a root-motion switch and
// states, each with a clip; transitions are chosen by the parameters. Clip events call the
// operations bound by name with bindEvent. Advanced by the scene's animation system after the
// frame's updates.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  struct State {
    std::string name;
    ClipRef clip;  // may be null: a state that holds the pose
    float speed = 1.0f;
  };
  struct Transition {
    std::string from;  // "" = from any state
    std::string to;
    std::function<bool(const Animator&)> condition;
  };

  float speed = 1.0f;
  bool applyRootMotion = false;

  void addState(State state);  // the first state added is the entry state
  void addTransition(Transition transition);
  void bindEvent(std::string function, std::function<void()> handler);

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInt(std::string_view name, int value);
  int getInt(std::string_view name) const;

  const std::string& currentState() const { return current_; }
  float stateTime() const { return stateTime_; }

  void onEnable() override;
  void onDisable() override;

  // Animation system side: one frame of `dt` seconds.
  void advance(float dt);

 private:
  const State* findState(std::string_view name) const;
  void enter(const std::string& name);
  void fireEvents(const AnimationClip& clip, float from, float to);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::string current_;
  float stateTime_ = 0;
};

}  // namespace engine
