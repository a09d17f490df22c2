#pragma once
// Render data built in code: meshes, textures and materials. The front end uploads them once
// per distinct pointer and draws them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;
};
using MeshRef = std::shared_ptr<const Mesh>;

// RGBA8 pixels, row 0 at the top.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};
using TextureRef = std::shared_ptr<const Texture>;

struct Material {
  std::string name;
  Color color = Color::white();
  Color secondary = Color::white();  // a sky's horizon colour
  TextureRef mainTexture;
  Vec2 textureOffset{0, 0};
  bool transparent = false;
  bool unlit = false;
};
using MaterialRef = std::shared_ptr<Material>;

// Simple shapes, centred on the origin, with one colour.
namespace meshes {
MeshRef box(Vec3 size, Color color);
MeshRef sphere(float radius, Color color, int segments = 16);
MeshRef cylinder(float radius, float height, Color color, int segments = 16);  // along y
MeshRef quad(Vec2 size, Color color);  // in the x-y plane, facing -z
}  // namespace meshes

}  // namespace engine
