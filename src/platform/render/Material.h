#pragma once
// How a surface looks: a colour that multiplies the mesh's vertex colours, an optional main
// texture moved by `textureOffset` (in texture coordinates, wrapping), and a few switches.
// Materials are shared by pointer; MeshRenderer::material() gives a renderer its own copy.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine {

struct Material {
  std::string name;
  Color color = Color::white();
  Color secondary = Color::white();  // a sky's horizon colour
  TextureRef mainTexture;
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};
  bool transparent = false;  // blended with alpha, drawn after the opaque surfaces
  bool unlit = false;        // colour as is, no lighting
  float glow = 0;            // 0..1: a streak of light drawn along the mesh (a tracer), drawn only
  float shine = 0.3f;        // strength of the sun's highlight: about 0.6 for bare metal, 0 for matte
};
using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
