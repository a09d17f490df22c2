#pragma once
// Meshes built in code, as data for the front end, which uploads each distinct mesh once.
//
// Every vertex has a position, a unit normal, a colour and a texture coordinate (see Texture.h
// for its orientation); `indices` lists triangles. Front faces wind counter-clockwise as seen
// on screen from outside, the view mapping x right, y up and +z into the screen (OpenGL's
// default front face). Because those axes are left-handed, for a front face (a, b, c) the vector
// cross(b - a, c - a) points against the outward normal.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace engine {

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
};
using MeshRef = std::shared_ptr<const Mesh>;

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 size() const { return max - min; }
  Vec3 centre() const { return (min + max) * 0.5f; }
};
// The axis-aligned box around the vertices (zero at the origin for an empty mesh).
Bounds bounds(const Mesh& mesh);

// One piece of a merged mesh: a mesh placed by a transform.
struct MeshPart {
  MeshRef mesh;
  Mat4 transform{1.0f};
};
// The transform that scales, then rotates by Euler angles (Math.h order), then moves.
Mat4 placement(Vec3 position, Vec3 eulerDegrees = {0, 0, 0}, Vec3 scale = {1, 1, 1});

// Simple shapes, centred on the origin, in one colour.
namespace meshes {
MeshRef box(Vec3 size, Color color);
MeshRef sphere(float radius, Color color, int segments = 16);
MeshRef cylinder(float radius, float height, Color color, int segments = 16);  // along y
MeshRef cone(float radius, float height, Color color, int segments = 16);      // base down, tip up (+y)
MeshRef quad(Vec2 size, Color color);  // in the x-y plane, facing -z (toward a camera looking along +z)
// A ramp: width along x, a bottom of depth along z, a back of height along y, and the slope
// rising from the front-bottom edge to the back-top edge.
MeshRef wedge(Vec3 size, Color color);
// The parts in one mesh, each placed by its transform (normals follow; mirrored parts keep
// their faces outward). Missing normals, colours or uvs of a part read up, white and 0.
MeshRef merge(std::string name, const std::vector<MeshPart>& parts);
}  // namespace meshes

}  // namespace engine
