#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat angleAxis(float degrees, Vec3 axis) {
  const float len = glm::length(axis);
  if (len < 1e-12f) return Quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat fromEuler(Vec3 d) {
  return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

float wrap360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

float wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees - 180.0f;
}

Vec3 toEuler(Quat q) {
  // Rotation matrix of q = Ry * Rx * Rz; m[col][row] in glm. Row 1, col 2 is -sin(x); the
  // length of (row 0, row 2) of col 2 is cos(x). atan2 keeps x exact near the vertical, where
  // asin loses it, and y and z stay exact down to a tiny cos(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sx = -m[2][1];
  const float cx = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
  const float x = std::atan2(sx, cx);
  float y, z;
  if (cx > 1e-6f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: yaw and roll turn about the same axis; fold the whole turn into y.
    y = std::atan2(sx > 0 ? m[1][0] : -m[1][0], m[0][0]);
    z = 0;
  }
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  const float len = glm::length(forward);
  if (len < 1e-9f) return Quat(1, 0, 0, 0);
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // Looking straight along `up`: keep right as a pure pitch from forward would, so looking up
  // has its top toward -z and looking down toward +z.
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::dot(f, up) > 0 ? -kForward : kForward, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(kUp, f);  // `up` itself lies along z
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 d = to - from;
  const float dist = glm::length(d);
  if (dist <= maxStep || dist < 1e-12f) return to;
  return from + d / dist * maxStep;
}

float clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

Quat slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(glm::slerp(a, b, t));
}

Quat nlerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(
      Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * clamp01(t);
}

bool sameRotation(Quat a, Quat b, float tolerance) {
  return std::abs(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) - 1.0f) < tolerance;
}

}  // namespace engine
