#pragma once
// Advances every active animator and clip player of a scene once a frame, in build order.

#include <vector>

namespace engine {

class Animator;
class Animation;

class AnimationSystem {
 public:
  void add(Animator& a);
  void remove(Animator& a);
  void add(Animation& a);
  void remove(Animation& a);
  void advance(float dt);

 private:
  std::vector<Animator*> animators_;
  std::vector<Animation*> players_;
};

}  // namespace engine
