#pragma once
// Particles of every visible effect as instanced billboards in one buffer and one draw call.
// The instance buffer is re-filled each frame from a vector that keeps its capacity.

#include <vector>

#include "app/desktop/GlProgram.h"
#include "platform/core/Math.h"
#include "platform/render/Renderables.h"

namespace torreta::desktop {

class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  // Draws with blending on and depth writes off; returns the number of particles drawn.
  int draw(const std::vector<const engine::ParticleEffect*>& effects, const engine::Mat4& viewProj,
           engine::Vec3 cameraRight, engine::Vec3 cameraUp);

 private:
  void appendEffect(const engine::ParticleEffect& effect);

  GlProgram program_;
  GLint viewProj_ = -1, cameraRight_ = -1, cameraUp_ = -1;
  GLuint vao_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
  std::vector<float> instances_;  // centre.xyz, size, rgba per particle
};

}  // namespace torreta::desktop
