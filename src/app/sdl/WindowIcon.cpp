/*
 * Paints a 64 by 64 icon in memory and hands it to SDL. setWindowIcon() asks pixel() for the
 * colour at the centre of each cell, and pixel() paints in layers, background, frame, barrels and
 * flashes, so a later layer covers an earlier one.
 */
#include "app/sdl/WindowIcon.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace torreta::frontend {
namespace {

constexpr int kSize = 64;

struct Rgb {
  float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Distance from p to the segment a-b.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  // Clamping t keeps the nearest point between the ends. The ends must differ, or the divisor is
  // zero.
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

Rgb pixel(float x, float y) {
  const float horizon = 40;
  Rgb c = y < horizon ? mix({0.18f, 0.44f, 0.77f}, {0.79f, 0.86f, 0.94f}, y / horizon)
                      : mix({0.31f, 0.42f, 0.23f}, {0.20f, 0.28f, 0.16f}, (y - horizon) / (kSize - horizon));
  if (y < 8 || (x > 5 && x < 9) || (x > 55 && x < 59)) c = {0.12f, 0.14f, 0.17f};  // the cabin frame
  for (float side : {-1.0f, 1.0f}) {
    // Side -1 runs from (21, 63) up to (27, 33), side 1 from (43, 63) to (37, 33).
    const float d = segmentDistance(x, y, 32 + side * 11, 63, 32 + side * 5, 33);
    if (d < 3.2f) c = mix({0.35f, 0.39f, 0.44f}, {0.10f, 0.12f, 0.14f}, d / 3.2f);
    if (std::hypot(x - (32 + side * 5), y - 33) < 2.6f) c = {1.0f, 0.71f, 0.24f};  // muzzle flash
  }
  return c;
}

}  // namespace

void setWindowIcon(SDL_Window* window) {
  std::vector<std::uint32_t> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Rgb c = pixel(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      auto byte = [](float v) {
        // Adding 0.5 rounds to nearest: 0.5 becomes 128.
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
      };
      pixels[static_cast<std::size_t>(y * kSize + x)] =
          0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
  // The surface borrows the vector's memory, so `pixels` must outlive it. A row is kSize * 4 = 256
  // bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, kSize * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace torreta::frontend
