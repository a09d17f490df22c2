#pragma once
// A clip: keyframe tracks of local position, rotation and scale for the object that plays it
// ("" path) or for named descendants, looping or not, and events at clip times that call
// operations bound by name on the player.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class SceneObject;

template <class V>
struct Key {
  float time;
  V value;
};

struct Track {
  std::string path;  // name of a descendant, "" for the animated object itself
  std::vector<Key<Vec3>> position;
  std::vector<Key<Quat>> rotation;
  std::vector<Key<Vec3>> scale;
};

struct ClipEvent {
  float time;
  std::string function;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  // Writes the pose at clip time `t` (0..length) onto `root` and its named descendants.
  void apply(SceneObject& root, float t) const;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
