#pragma once
// Advances every active animator and clip player of a scene once a frame, in build order (the
// order of their objects' creation). Players join in onEnable and leave in onDisable; one that
// is inactive, disabled or not yet started does not advance. Joining or leaving while the
// system advances (from a clip event) is safe: a player that leaves is not advanced again, one
// that joins waits for the next frame.

#include <cstdint>
#include <vector>

namespace engine {

class Animator;
class Animation;
class Component;

class AnimationSystem {
 public:
  void add(Animator& a);
  void remove(Animator& a);
  void add(Animation& a);
  void remove(Animation& a);
  void advance(float dt);
  std::size_t size() const;

 private:
  struct Entry {
    Component* component;  // null once it left during an advance
    Animator* animator;
    Animation* player;
  };
  void insert(Entry entry);
  void erase(const Component& component);
  static bool before(const Entry& a, const Entry& b);

  std::vector<Entry> entries_;
  std::vector<Entry> joining_;  // added during an advance
  bool advancing_ = false;
};

}  // namespace engine
