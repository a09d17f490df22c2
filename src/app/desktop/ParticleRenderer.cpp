/*
 * Turns the particles of a list of effects into quads drawn with a single instanced call. The
 * constructor records the vertex layout once: six fixed corners, plus a stream that advances per
 * particle. Each draw flattens the effects into instances_, uploads that and hands the camera's
 * right and up axes to the shader. Blend and depth state are left as the caller set them.
 */
#include "app/desktop/ParticleRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/Shaders.h"
#include "platform/core/SceneObject.h"

namespace torreta::desktop {
namespace {
// Centre xyz, size, then rgba. The stride, the offset of attribute 2 and the count in draw() all
// depend on this order and number.
constexpr int kFloatsPerParticle = 8;
}

ParticleRenderer::ParticleRenderer()
    : program_("particles", shaders::kParticleVertex, shaders::kParticleFragment) {
  viewProj_ = program_.uniform("uViewProj");
  cameraRight_ = program_.uniform("uCameraRight");
  cameraUp_ = program_.uniform("uCameraUp");
  // Two triangles covering a unit square about the origin, spelled out as six corners because the
  // draw uses no indices.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &cornerBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const GLsizei stride = kFloatsPerParticle * sizeof(float);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
  // Steps once per instance instead of once per vertex, so all six corners see the same particle.
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &cornerBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void ParticleRenderer::appendEffect(const engine::ParticleEffect& effect) {
  // World-space particles already hold their final positions; the others go through the object's
  // matrix, worked out once per effect.
  const engine::Mat4 toWorld = effect.worldSpace ? engine::Mat4(1) : effect.object().localToWorld();
  for (const engine::Particle& p : effect.particles()) {
    const engine::Color& c = p.color;
    const engine::Vec3 centre =
        effect.worldSpace ? p.position : engine::Vec3(toWorld * engine::Vec4(p.position, 1));
    const float floats[kFloatsPerParticle] = {centre.x, centre.y, centre.z, p.size, c.r, c.g, c.b, c.a};
    instances_.insert(instances_.end(), floats, floats + kFloatsPerParticle);
  }
}

int ParticleRenderer::draw(const std::vector<const engine::ParticleEffect*>& effects,
                           const engine::Mat4& viewProj, engine::Vec3 cameraRight, engine::Vec3 cameraUp) {
  instances_.clear();
  for (const engine::ParticleEffect* effect : effects) appendEffect(*effect);
  const int count = static_cast<int>(instances_.size() / kFloatsPerParticle);
  // An empty list or an unusable program returns before any GL state is touched.
  if (count == 0 || !program_.valid()) return 0;
  program_.use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(cameraRight_, 1, glm::value_ptr(cameraRight));
  glUniform3fv(cameraUp_, 1, glm::value_ptr(cameraUp));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Orphan and refill: the driver hands back fresh storage instead of waiting on the last frame.
  const GLsizeiptr bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(float));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
  // With 100 particles there are 800 floats, so count is 100 and the six corners are drawn 100
  // times.
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
  glBindVertexArray(0);
  return count;
}

}  // namespace torreta::desktop
