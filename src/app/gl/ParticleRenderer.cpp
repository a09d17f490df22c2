/*
 * Gathers the sprites of particles and glowing meshes on the CPU, flattens them into floats and
 * draws them with one instanced call. Sprites collect in two lists, smoke and light, which are
 * joined in that order just before drawing. The lists are cleared and refilled on each draw.
 */
#include "app/gl/ParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "app/gl/Shaders.h"
#include "platform/core/SceneObject.h"

namespace torreta::frontend {
namespace {

// Has to equal the sum of the sizes given to quads_, and append() has to write the floats in the
// same order.
constexpr int kFloatsPerSprite = 12;
using engine::Color;

}  // namespace

ParticleRenderer::ParticleRenderer()
    : program_("particles", shaders::kParticleVertex, shaders::kParticleFragment),
      corners_(0.5f),
      quads_(corners_, {4, 4, 4}) {
  viewProj_ = program_.uniform("uViewProj");
  cameraRight_ = program_.uniform("uCameraRight");
  cameraUp_ = program_.uniform("uCameraUp");
  cameraPos_ = program_.uniform("uCameraPos");
}

ParticleRenderer::~ParticleRenderer() = default;

void ParticleRenderer::append(const SpriteInstance& s) {
  const float floats[kFloatsPerSprite] = {s.centre.x,  s.centre.y,  s.centre.z,  s.size,
                                          s.color.r,   s.color.g,   s.color.b,   s.color.a,
                                          s.stretch.x, s.stretch.y, s.stretch.z, static_cast<float>(s.kind)};
  instances_.insert(instances_.end(), floats, floats + kFloatsPerSprite);
}

int ParticleRenderer::draw(const std::vector<const engine::ParticleEffect*>& effects,
                           const std::vector<engine::Mat4>& models,
                           const std::vector<const engine::MeshRenderer*>& glowing,
                           const engine::Mat4& viewProj, engine::Vec3 cameraPosition,
                           engine::Vec3 cameraRight, engine::Vec3 cameraUp) {
  smoke_.clear();
  light_.clear();
  instances_.clear();
  int particles = 0;
  for (std::size_t e = 0; e < effects.size(); ++e) {
    const engine::ParticleEffect* effect = effects[e];
    // Effects and models run in parallel, so there must be at least as many models as effects.
    const engine::Mat4& toWorld = models[e];
    // Restarts for each effect and counts particles, not the sprites made from them.
    int index = 0;
    for (const engine::Particle& p : effect->particles())
      particleSprites(*effect, p, index++, toWorld, smoke_, light_);
    particles += index;
  }
  // A tracer's glow: a streak of its colour along the mesh, a little longer and much wider.
  for (const engine::MeshRenderer* r : glowing) {
    // The material is read without a test: the scene renderer lists only renderers that have one.
    const engine::Material& m = *r->sharedMaterial;
    const engine::Bounds b = engine::bounds(*r->mesh);
    const engine::SceneObject& o = r->object();
    // A mesh 0.5 long gives a streak of 0.8; anything shorter than 0.1 is treated as 0.1 and gives
    // 0.16.
    const float length = std::max(b.size().z, 0.1f) * 1.6f;
    Color c = m.color;
    c.a = std::clamp(m.glow, 0.0f, 1.0f);
    light_.push_back({o.position(), 0.4f + 0.2f * m.glow, c, o.forward() * length, Sprite::Streak});
  }
  // Instances blend in buffer order. Light comes last so that it adds on top of the smoke; the
  // other way round, smoke would dim it.
  for (const SpriteInstance& s : smoke_) append(s);
  for (const SpriteInstance& s : light_) append(s);
  const int count = static_cast<int>(instances_.size() / kFloatsPerSprite);
  // Leaves before touching the blend function or the program, and reports nothing drawn.
  if (count == 0 || !program_.valid()) return 0;
  // Premultiplied: smoke covers what is behind it, light (alpha 0) adds to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(cameraRight_, 1, glm::value_ptr(cameraRight));
  glUniform3fv(cameraUp_, 1, glm::value_ptr(cameraUp));
  glUniform3fv(cameraPos_, 1, glm::value_ptr(cameraPosition));
  quads_.draw(instances_);
  blendAlphaOver();
  // Each glow counts as one particle, however many sprites the effects' particles made.
  return particles + static_cast<int>(glowing.size());
}

}  // namespace torreta::frontend
