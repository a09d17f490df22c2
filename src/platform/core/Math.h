#pragma once
// Vector and rotation helpers with the game's conventions: x right, y up, z forward; angles in
// degrees; Euler angles compose z first, then x, then y (q = qy * qx * qz) and read back in 0..360.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

// Rotation of `degrees` about `axis` (need not be unit length).
Quat angleAxis(float degrees, Vec3 axis);
// Rotation from Euler angles in degrees: z first, then x, then y, about the parent's axes.
Quat fromEuler(Vec3 degrees);
// Euler angles of a rotation, each in 0..360 (fromEuler(toEuler(q)) == q up to sign).
Vec3 toEuler(Quat q);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible. A zero
// forward yields the identity; callers that must keep a rotation test the vector first.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
// Moves `from` toward `to` by at most `maxStep`, never past it.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
// Spherical and normalised-linear interpolation along the shortest arc; t is clamped to 0..1.
Quat slerp(Quat a, Quat b, float t);
Quat nlerp(Quat a, Quat b, float t);
Vec3 lerp(Vec3 a, Vec3 b, float t);
float clamp01(float t);
// Angle in 0..360 for any angle.
float wrap360(float degrees);
// Angle in -180..180 for any angle: the signed turn from one heading to another.
float wrap180(float degrees);
// True when the rotations are the same orientation (q and -q included) within `tolerance`.
bool sameRotation(Quat a, Quat b, float tolerance = 1e-4f);

}  // namespace engine
