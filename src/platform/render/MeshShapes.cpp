// The primitive shapes of Mesh.h. Flat faces get one normal each and texture coordinates 0..1
// across the face, v running up it (Texture.h); round surfaces get smooth normals and wrap u around them.
#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace engine::meshes {
namespace {

constexpr float kTau = 6.28318530718f;

// Unit-circle point at step i of `segments`, in the x-z plane.
Vec3 ring(int i, int segments) {
  const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
  return {std::cos(a), 0, std::sin(a)};
}

// One side of a box: `n` the outward axis, `up` the axis drawn upward on the face's texture.
void boxFace(MeshBuilder& b, Vec3 half, Vec3 n, Vec3 up) {
  const Vec3 right = glm::cross(up, -n);  // the viewer's right, looking at the face from outside
  auto corner = [&](float r, float u) { return (n + right * r + up * u) * half; };
  b.face({{corner(-1, 1), {0, 1}}, {corner(1, 1), {1, 1}}, {corner(1, -1), {1, 0}}, {corner(-1, -1), {0, 0}}},
         n);
}

// A flat disc at height y facing `n` (up or down).
void disc(MeshBuilder& b, float radius, float y, Vec3 n, int segments) {
  const std::uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
  std::uint32_t previous = 0;
  for (int i = 0; i <= segments; ++i) {
    const Vec3 p = ring(i, segments);
    const std::uint32_t v = b.vertex(p * radius + Vec3{0, y, 0}, n, {0.5f + 0.5f * p.x, 0.5f + 0.5f * p.z});
    if (i > 0) b.triangle(centre, previous, v, n);
    previous = v;
  }
}

int atLeast(int segments, int minimum) {
  return std::max(segments, minimum);
}

}  // namespace

MeshRef box(Vec3 size, Color color) {
  MeshBuilder b("box", color);
  const Vec3 half = size * 0.5f;
  boxFace(b, half, {0, 0, -1}, kUp);
  boxFace(b, half, {0, 0, 1}, kUp);
  boxFace(b, half, {1, 0, 0}, kUp);
  boxFace(b, half, {-1, 0, 0}, kUp);
  boxFace(b, half, {0, 1, 0}, kForward);
  boxFace(b, half, {0, -1, 0}, -kForward);
  return b.finish();
}

MeshRef sphere(float radius, Color color, int segments) {
  MeshBuilder b("sphere", color);
  const int slices = atLeast(segments, 3);
  const int rings = atLeast(segments / 2, 2);
  const int stride = slices + 1;
  for (int r = 0; r <= rings; ++r) {
    const float polar = kTau * 0.5f * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= slices; ++s) {
      const Vec3 around = ring(s, slices);
      const Vec3 n{around.x * std::sin(polar), std::cos(polar), around.z * std::sin(polar)};
      b.vertex(n * radius, n, {static_cast<float>(s) / slices, 1 - static_cast<float>(r) / rings});
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < slices; ++s) {
      const auto a = static_cast<std::uint32_t>(r * stride + s), c = a + stride;
      // The pole rows collapse to points: one triangle each there.
      if (r > 0) b.triangle(a, a + 1, c + 1);
      if (r < rings - 1) b.triangle(a, c + 1, c);
    }
  }
  return b.finish();
}

MeshRef cylinder(float radius, float height, Color color, int segments) {
  MeshBuilder b("cylinder", color);
  const int slices = atLeast(segments, 3);
  const float h = height * 0.5f;
  for (int i = 0; i <= slices; ++i) {
    const Vec3 n = ring(i, slices);
    const float u = static_cast<float>(i) / slices;
    const std::uint32_t top = b.vertex(n * radius + Vec3{0, h, 0}, n, {u, 1});
    b.vertex(n * radius - Vec3{0, h, 0}, n, {u, 0});
    if (i > 0) {
      b.triangle(top - 2, top, top + 1);
      b.triangle(top - 2, top + 1, top - 1);
    }
  }
  disc(b, radius, h, kUp, slices);
  disc(b, radius, -h, -kUp, slices);
  return b.finish();
}

MeshRef cone(float radius, float height, Color color, int segments) {
  MeshBuilder b("cone", color);
  const int slices = atLeast(segments, 3);
  const float h = height * 0.5f;
  for (int i = 0; i < slices; ++i) {
    const Vec3 p0 = ring(i, slices), p1 = ring(i + 1, slices), mid = glm::normalize(p0 + p1);
    // The slope's normal leans up by radius / height.
    auto slope = [&](Vec3 p) { return p * height + Vec3{0, radius, 0}; };
    const std::uint32_t tip = b.vertex({0, h, 0}, slope(mid), {(i + 0.5f) / slices, 1});
    const std::uint32_t a =
        b.vertex(p0 * radius - Vec3{0, h, 0}, slope(p0), {static_cast<float>(i) / slices, 0});
    const std::uint32_t c = b.vertex(p1 * radius - Vec3{0, h, 0}, slope(p1), {(i + 1.0f) / slices, 0});
    b.triangle(tip, a, c);
  }
  disc(b, radius, -h, -kUp, slices);
  return b.finish();
}

MeshRef quad(Vec2 size, Color color) {
  MeshBuilder b("quad", color);
  const float x = size.x * 0.5f, y = size.y * 0.5f;
  b.face({{{-x, y, 0}, {0, 1}}, {{x, y, 0}, {1, 1}}, {{x, -y, 0}, {1, 0}}, {{-x, -y, 0}, {0, 0}}}, -kForward);
  return b.finish();
}

MeshRef wedge(Vec3 size, Color color) {
  MeshBuilder b("wedge", color);
  const Vec3 s = size * 0.5f;
  // Corners of the cross-section in y-z: back-bottom, front-bottom, back-top; on each side in x.
  auto at = [&](float x, float y, float z) { return Vec3{x * s.x, y * s.y, z * s.z}; };
  b.face({{at(-1, -1, -1), {0, 1}}, {at(1, -1, -1), {1, 1}}, {at(1, -1, 1), {1, 0}}, {at(-1, -1, 1), {0, 0}}},
         -kUp);
  b.face({{at(-1, 1, -1), {0, 1}}, {at(1, 1, -1), {1, 1}}, {at(1, -1, -1), {1, 0}}, {at(-1, -1, -1), {0, 0}}},
         -kForward);
  const Vec3 slope = glm::normalize(Vec3{0, size.z, size.y});
  b.face({{at(1, 1, -1), {0, 1}}, {at(-1, 1, -1), {1, 1}}, {at(-1, -1, 1), {1, 0}}, {at(1, -1, 1), {0, 0}}},
         slope);
  b.face({{at(1, -1, -1), {0, 0}}, {at(1, 1, -1), {0, 1}}, {at(1, -1, 1), {1, 0}}}, kRight);
  b.face({{at(-1, -1, -1), {1, 0}}, {at(-1, 1, -1), {1, 1}}, {at(-1, -1, 1), {0, 0}}}, -kRight);
  return b.finish();
}

}  // namespace engine::meshes
