#pragma once
// Particles of every visible effect as instanced billboards in one buffer and one draw call,
// given weight on the way: warm particles (fire, flashes, fireballs) burn additively from a
// white-hot core through orange to red, and the big ones leave a puff of dark smoke behind
// their flame; sparks of bursts and muzzle flashes are drawn as streaks along their flight;
// grey particles are lumpy puffs of smoke. Glowing meshes (tracers) get a streak of light along
// their length. Everything here is drawn from what the effects simulate: nothing is added to
// the game's state. The instance buffer is re-filled each frame from vectors that keep their
// capacity.

#include <vector>

#include "app/desktop/GlProgram.h"
#include "platform/core/Math.h"
#include "platform/render/Renderables.h"

namespace torreta::desktop {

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

class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  // Draws with blending on and depth writes off, and leaves the blend function at
  // `blendAlphaOver`; returns the number of particles drawn.
  int draw(const std::vector<const engine::ParticleEffect*>& effects,
           const std::vector<const engine::MeshRenderer*>& glowing, const engine::Mat4& viewProj,
           engine::Vec3 cameraPosition, engine::Vec3 cameraRight, engine::Vec3 cameraUp);

 private:
  void append(const SpriteInstance& s);

  GlProgram program_;
  GLint viewProj_ = -1, cameraRight_ = -1, cameraUp_ = -1, cameraPos_ = -1;
  GLuint vao_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
  std::vector<SpriteInstance> smoke_, light_;
  std::vector<float> instances_;  // centre.xyz, size, rgba, stretch.xyz, kind per sprite
};

}  // namespace torreta::desktop
