/*
 * Copies vectors and rotations component by component between the two libraries and compares
 * poses; the transform overload goes through the two simpler ones.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's (physics internals only).

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/core/Math.h"

namespace engine::physics {

inline btVector3 toBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform toBt(Vec3 position, Quat rotation) {
  return btTransform(toBt(rotation), toBt(position));
}
inline Vec3 toVec3(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat toQuat(const btQuaternion& q) {
  // w comes first here, but last in the other direction.
  return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
}

// Exact, without tolerance: the slightest difference counts as a move.
inline bool samePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

}  // namespace engine::physics
