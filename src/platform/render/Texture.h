#pragma once
// Textures made in code. Pixels are RGBA8, row 0 at the top; a pixel packs its bytes R, G, B, A
// from the lowest byte up (packRgba), which on a little-endian machine is the byte order an
// OpenGL RGBA / UNSIGNED_BYTE upload expects. Texture coordinates run up the picture: (0, 0) is
// the bottom-left corner (the start of the last row) and (1, 1) the top-right one (the end of
// row 0), so a positive vertical texture offset moves the picture down on the surface.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool repeat = true;  // wrap coordinates outside 0..1 (texture offsets rely on it)
  bool smooth = true;  // linear filtering; false for crisp pixel art

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
using TextureRef = std::shared_ptr<const Texture>;

// Channels clamped to 0..1 and rounded to 0..255.
std::uint32_t packRgba(Color c);
Color unpackRgba(std::uint32_t pixel);

// A texture whose pixel (x, y) is `shade(x, y)`, x from the left, y from the top.
TextureRef makeTexture(std::string name, int width, int height,
                       const std::function<Color(int x, int y)>& shade);

}  // namespace engine
