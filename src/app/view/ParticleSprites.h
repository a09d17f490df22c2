#pragma once
// What a particle is drawn as: warm particles (fire, flashes, fireballs) burn from a white-hot
// core through orange to red, and the big ones leave a puff of dark smoke behind their flame;
// sparks of bursts and muzzle flashes are streaks along their flight; grey particles are puffs
// of smoke. Worked out from what the effects simulate; nothing is added to the game's state.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderables.h"

namespace torreta::frontend {

// How a particle is drawn (its instance's fourth shape value).
enum class Sprite { Smoke = 0, Fire = 1, Streak = 2 };

// One sprite of a particle's look, before it goes to the GPU.
struct SpriteInstance {
  engine::Vec3 centre;
  float size;
  engine::Color color;
  engine::Vec3 stretch;  // a streak's length and direction, world units
  Sprite kind;
};

// The sprites a particle of `effect` is drawn as, appended to `smoke` (blended first) and
// `light` (added over it). `toWorld` maps a local effect's positions and velocities.
void particleSprites(const engine::ParticleEffect& effect, const engine::Particle& p, int index,
                     const engine::Mat4& toWorld, std::vector<SpriteInstance>& smoke,
                     std::vector<SpriteInstance>& light);

}  // namespace torreta::frontend
