/*
 * Measures meshes, composes transforms and bakes several placed meshes into one. merge passes its
 * parts in order to append, which writes transformed vertices and shifted indices to the end of
 * the output.
 */
#include "platform/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Bounds bounds(const Mesh& mesh) {
  if (mesh.positions.empty()) return {};
  // Starting from a real vertex keeps the origin out of the box: x values of 5 and 7 give 5..7,
  // not 0..7.
  Bounds b{mesh.positions.front(), mesh.positions.front()};
  for (const Vec3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

Mat4 placement(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  // Each glm call multiplies on the right, so the last one, the scale, acts on a vertex first.
  const Mat4 moved = glm::translate(Mat4(1.0f), position);
  return glm::scale(moved * glm::mat4_cast(fromEuler(eulerDegrees)), scale);
}

namespace meshes {
namespace {

template <class T>
T attribute(const std::vector<T>& values, std::size_t i, T fallback) {
  return i < values.size() ? values[i] : fallback;
}

void append(Mesh& out, const Mesh& part, const Mat4& transform) {
  // Taken before any vertex is added: after 24 vertices, a part's index 3 becomes 27.
  const auto base = static_cast<std::uint32_t>(out.positions.size());
  // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    out.positions.push_back(Vec3(transform * Vec4(part.positions[i], 1.0f)));
    const Vec3 n = normalMatrix * attribute(part.normals, i, kUp);
    out.normals.push_back(glm::length(n) > 0 ? glm::normalize(n) : kUp);
    out.colors.push_back(attribute(part.colors, i, Color::white()));
    out.uvs.push_back(attribute(part.uvs, i, Vec2{0, 0}));
  }
  // A mirroring transform turns the winding inside out; swap two corners to put it back.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (std::size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    const std::uint32_t a = part.indices[t], b = part.indices[t + 1], c = part.indices[t + 2];
    if (mirrored) {
      out.indices.insert(out.indices.end(), {base + a, base + c, base + b});
    } else {
      out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
    }
  }
}

}  // namespace

MeshRef merge(std::string name, const std::vector<MeshPart>& parts) {
  auto out = std::make_shared<Mesh>();
  out->name = std::move(name);
  for (const MeshPart& p : parts)
    if (p.mesh) append(*out, *p.mesh, p.transform);
  return out;
}

}  // namespace meshes
}  // namespace engine
