#pragma once
// A clip: keyframe tracks of local position, rotation and scale for the object that plays it
// ("" path) or for named descendants (found with findDescendant), looping or not, and events at
// clip times that call operations bound by name on the player. Keys are in time order; values
// are linear between keys (rotations spherical) and hold the first or last key outside them.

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

  // The track's value at time `t`; empty when the track has no keys of that kind.
  std::optional<Vec3> positionAt(float t) const;
  std::optional<Quat> rotationAt(float t) const;
  std::optional<Vec3> scaleAt(float t) const;
  bool isRoot() const { return path.empty(); }
};

struct ClipEvent {
  float time;
  std::string function;
};

// How apply() treats the tracks of the animated object itself.
enum class RootTracks { Apply, Skip };

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  // Writes the pose at clip time `t` (0..length) onto `root` and its named descendants. A path
  // that names no descendant is skipped. With RootTracks::Skip the root's tracks are left to
  // the caller (root motion).
  void apply(SceneObject& root, float t, RootTracks rootTracks = RootTracks::Apply) const;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
