#include "app/view/ParticleSprites.h"

#include <algorithm>
#include <cmath>

namespace torreta::frontend {
namespace {

constexpr float kStreakSeconds = 0.045f;  // a spark's streak is the path of this much flight

using engine::Color;
using engine::Vec3;

// Flames, flashes and fireballs start warm: red well above blue.
bool warm(const Color& c) {
  return c.r > 0.7f && c.b < 0.6f * c.r && c.g < 0.97f * c.r + 0.05f;
}

Color mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The colour of burning gas as it cools: white-hot, the effect's own colour, then deep red.
Color flameColor(const Color& own, float t) {
  const Color hot{1.0f, 0.95f, 0.75f, 1};
  const Color ember{0.65f, 0.14f, 0.04f, 1};
  return t < 0.35f ? mix(hot, own, t / 0.35f) : mix(own, ember, (t - 0.35f) / 0.65f);
}

}  // namespace

void particleSprites(const engine::ParticleEffect& effect, const engine::Particle& p, int index,
                     const engine::Mat4& toWorld, std::vector<SpriteInstance>& smoke,
                     std::vector<SpriteInstance>& light) {
  const Vec3 centre = effect.worldSpace ? p.position : Vec3(toWorld * engine::Vec4(p.position, 1));
  const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  if (!warm(effect.color)) {
    smoke.push_back({centre, p.size, p.color, {0, 0, 0}, Sprite::Smoke});
    return;
  }
  const bool fireball = effect.burst >= 20 && p.size >= 0.8f;  // a break-up or a bomb, not a spark
  const bool spark = effect.lifetime <= 0.2f || (effect.burst >= 20 && index % 4 == 0);
  if (spark) {
    const Vec3 velocity = effect.worldSpace ? p.velocity : Vec3(toWorld * engine::Vec4(p.velocity, 0));
    Color c = flameColor(effect.color, t * 0.6f);
    c.a = (1 - t) * effect.color.a;
    light.push_back(
        {centre, std::max(0.06f, std::sqrt(p.size) * 0.14f), c, velocity * kStreakSeconds, Sprite::Streak});
    if (!fireball) return;
  }
  Color flame = flameColor(effect.color, t);
  flame.a = std::pow(1 - t, 1.5f) * effect.color.a;
  light.push_back({centre, p.size * (1.0f - 0.35f * t), flame, {0, 0, 0}, Sprite::Fire});
  // Behind a big flame, the smoke it leaves: dark, growing and rising as the flame dies.
  if (fireball || effect.lifetime >= 0.5f) {
    const float shade = 0.08f + 0.2f * t;
    const float alpha = 0.6f * std::clamp((t - 0.1f) / 0.3f, 0.0f, 1.0f) * (1 - t);
    if (alpha > 0.01f)
      smoke.push_back({centre + Vec3{0, 0.4f * t * p.size, 0},
                       p.size * (1.1f + 1.0f * t),
                       {shade, shade, shade, alpha},
                       {0, 0, 0},
                       Sprite::Smoke});
  }
}

}  // namespace torreta::frontend
