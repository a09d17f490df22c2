#pragma once
// Particles of every visible effect as instanced billboards in one buffer and one draw call,
// each drawn as the sprites `particleSprites` makes of it (view/ParticleSprites.h), and the glow
// of tracers: a streak of light along their length. The instance buffer is refilled each frame
// from vectors that keep their capacity.

#include <vector>

#include "app/gl/GlProgram.h"
#include "app/gl/InstancedQuads.h"
#include "app/view/ParticleSprites.h"
#include "platform/render/Renderables.h"

namespace torreta::frontend {

class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  // Draws with blending on and depth writes off, and leaves the blend function at
  // `blendAlphaOver`; returns the number of particles drawn. `models` says, for each effect,
  // where its particles are drawn from.
  int draw(const std::vector<const engine::ParticleEffect*>& effects, const std::vector<engine::Mat4>& models,
           const std::vector<const engine::MeshRenderer*>& glowing, const engine::Mat4& viewProj,
           engine::Vec3 cameraPosition, engine::Vec3 cameraRight, engine::Vec3 cameraUp);

 private:
  void append(const SpriteInstance& s);

  GlProgram program_;
  GLint viewProj_ = -1, cameraRight_ = -1, cameraUp_ = -1, cameraPos_ = -1;
  QuadCorners corners_;
  InstancedQuads quads_;  // centre.xyz, size, rgba, stretch.xyz, kind per sprite
  std::vector<SpriteInstance> smoke_, light_;
  std::vector<float> instances_;
};

}  // namespace torreta::frontend
