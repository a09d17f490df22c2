/*
 * Converts colours to and from packed pixels and fills textures from a shading function.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {
std::uint32_t toByte(float v) {
  // Clamping keeps a channel within its eight bits, so it cannot spill into its neighbour; 0.5
  // becomes 128.
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
float fromByte(std::uint32_t b) {
  // The mask drops the higher channels, which lets unpackRgba pass merely shifted values.
  return static_cast<float>(b & 0xffu) / 255.0f;
}
}  // namespace

std::uint32_t packRgba(Color c) {
  return toByte(c.r) | (toByte(c.g) << 8) | (toByte(c.b) << 16) | (toByte(c.a) << 24);
}

Color unpackRgba(std::uint32_t p) {
  return {fromByte(p), fromByte(p >> 8), fromByte(p >> 16), fromByte(p >> 24)};
}

TextureRef makeTexture(std::string name, int width, int height,
                       const std::function<Color(int x, int y)>& shade) {
  assert(width > 0 && height > 0 && "makeTexture: give the texture a positive width and height");
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = width;
  t->height = height;
  t->pixels.reserve(static_cast<std::size_t>(width) * height);
  // Rows go in the outer loop so that pixels land at y * width + x, where Texture::at looks.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t->pixels.push_back(packRgba(shade(x, y)));
  return t;
}

}  // namespace engine
