/*
 * Turns keyframe tracks into a pose at one clip time. apply() finds each track's object, and
 * applyTrack() writes the position, rotation and scale that sample() yields for it, leaving a
 * value alone when its key list is empty. Nothing is kept between calls, so the same time gives
 * the same local values whatever was applied before.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace engine {
namespace {

template <class V, class Blend>
std::optional<V> sample(const std::vector<Key<V>>& keys, float t, Blend blend) {
  if (keys.empty()) return std::nullopt;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The first key later than t; the checks above put t strictly between the end keys, so both
  // neighbours exist. Keys at 1 and 3 with t = 1.5 give f = 0.5 / 2 = 0.25.
  const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float time, const Key<V>& k) { return time < k.time; });
  const auto prev = next - 1;
  const float span = next->time - prev->time;
  const float f = span > 0 ? (t - prev->time) / span : 1.0f;
  return blend(prev->value, next->value, f);
}

void applyTrack(const Track& track, SceneObject& target, float t) {
  if (auto p = track.positionAt(t)) target.setLocalPosition(*p);
  if (auto r = track.rotationAt(t)) target.setLocalRotation(*r);
  if (auto s = track.scaleAt(t)) target.setLocalScale(*s);
}

}  // namespace

std::optional<Vec3> Track::positionAt(float t) const {
  return sample(position, t, [](Vec3 a, Vec3 b, float f) { return lerp(a, b, f); });
}

std::optional<Quat> Track::rotationAt(float t) const {
  return sample(rotation, t, [](Quat a, Quat b, float f) { return slerp(a, b, f); });
}

std::optional<Vec3> Track::scaleAt(float t) const {
  return sample(scale, t, [](Vec3 a, Vec3 b, float f) { return lerp(a, b, f); });
}

void AnimationClip::apply(SceneObject& root, float t, RootTracks rootTracks) const {
  for (const Track& track : tracks) {
    if (track.isRoot()) {
      if (rootTracks == RootTracks::Apply) applyTrack(track, root, t);
      continue;
    }
    if (SceneObject* target = root.findDescendant(track.path)) applyTrack(track, *target, t);
  }
}

}  // namespace engine
