#include "app/desktop/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/Shaders.h"

namespace torreta::desktop {
namespace {

constexpr int kMaxLights = 4;
constexpr float kFogDistance = 700;
const engine::Vec3 kDefaultSun = glm::normalize(engine::Vec3(-0.4f, -0.8f, 0.45f));

engine::Vec3 rgb(const engine::Color& c) { return {c.r, c.g, c.b}; }

// The ground takes a little of the sky's colour so that every sky has a ground that suits it.
engine::Vec3 groundFor(engine::Vec3 horizon) {
  return glm::mix(engine::Vec3(0.30f, 0.38f, 0.20f), horizon * 0.55f, 0.35f);
}

engine::Vec3 sunDirection(const SceneView& view) {
  return view.lights.empty() ? kDefaultSun : view.lights.front().direction;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : meshProgram_("meshes", shaders::kMeshVertex, shaders::kMeshFragment),
      skyProgram_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      groundProgram_("ground", shaders::kGroundVertex, shaders::kGroundFragment) {
  GlProgram& m = meshProgram_;
  mesh_ = {m.uniform("uViewProj"),   m.uniform("uModel"),       m.uniform("uNormalMatrix"),  m.uniform("uColor"),
           m.uniform("uTexture"),    m.uniform("uHasTexture"),  m.uniform("uOffset"),        m.uniform("uScale"),
           m.uniform("uUnlit"),
           m.uniform("uLightDir"),   m.uniform("uLightColor"),  m.uniform("uLightCount"),    m.uniform("uAmbientTop"),
           m.uniform("uAmbientBottom"), m.uniform("uCameraPos"), m.uniform("uFogColor"),     m.uniform("uFogDistance")};
  GlProgram& s = skyProgram_;
  skyU_ = {s.uniform("uInvViewProj"), s.uniform("uCameraPos"),  s.uniform("uZenith"),        s.uniform("uHorizon"),
           s.uniform("uSunDir"),      s.uniform("uSkyTexture"), s.uniform("uHasSkyTexture"), s.uniform("uSkyTint")};
  GlProgram& g = groundProgram_;
  groundU_ = {g.uniform("uViewProj"), g.uniform("uCentre"),  g.uniform("uExtent"),      g.uniform("uCameraPos"),
              g.uniform("uGround"),   g.uniform("uHorizon"), g.uniform("uFogDistance")};
  glGenVertexArrays(1, &emptyVao_);
}

FrameStats SceneRenderer::draw(const SceneView& view, int width, int height) {
  FrameStats stats;
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  viewProjection_ = view.camera.projection(aspect) * view.camera.view();
  horizon_ = view.sky ? rgb(view.sky->material->secondary) : rgb(view.camera.background);
  if (++frames_ % 300 == 0) cache_.collect();

  glViewport(0, 0, width, height);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDepthFunc(GL_LEQUAL);

  setFrameUniforms(view);
  transparent_.clear();
  for (const engine::MeshRenderer* r : view.renderers) {
    const engine::Material* material = r->sharedMaterial.get();
    if (material && (material->transparent || material->color.a < 0.999f)) {
      transparent_.push_back({r, glm::length(r->object().position() - view.camera.position)});
      continue;
    }
    drawRenderer(*r, stats);
  }
  drawGround(view);
  drawSky(view);
  stats.drawCalls += 2;

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  std::sort(transparent_.begin(), transparent_.end(), [](const Sorted& a, const Sorted& b) { return a.distance > b.distance; });
  for (const Sorted& s : transparent_) drawRenderer(*s.renderer, stats);

  const glm::mat3 camera = glm::mat3_cast(view.camera.rotation);
  stats.particles = particles_.draw(view.particles, viewProjection_, camera[0], camera[1]);
  if (stats.particles > 0) ++stats.drawCalls;
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return stats;
}

engine::Vec3 SceneRenderer::zenith(const SceneView& view) const {
  return view.sky ? rgb(view.sky->material->color) : rgb(view.camera.background);
}

void SceneRenderer::drawSky(const SceneView& view) {
  const engine::Vec3 zenith = this->zenith(view);
  skyProgram_.use();
  glUniformMatrix4fv(skyU_.invViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection_)));
  glUniform3fv(skyU_.cameraPos, 1, glm::value_ptr(view.camera.position));
  glUniform3fv(skyU_.zenith, 1, glm::value_ptr(zenith));
  glUniform3fv(skyU_.horizon, 1, glm::value_ptr(horizon_));
  const engine::Vec3 sun = sunDirection(view);
  glUniform3fv(skyU_.sunDir, 1, glm::value_ptr(sun));
  const GLuint texture = view.sky ? cache_.texture(view.sky->material->mainTexture) : 0;
  glUniform1i(skyU_.texture, 0);
  glUniform1i(skyU_.hasTexture, texture ? 1 : 0);
  if (texture) {
    const engine::Color& tint = view.sky->material->color;
    glUniform4f(skyU_.tint, 1, 1, 1, tint.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::drawGround(const SceneView& view) {
  groundProgram_.use();
  glUniformMatrix4fv(groundU_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform2f(groundU_.centre, view.camera.position.x, view.camera.position.z);
  // The square's corners stay inside the far plane.
  glUniform1f(groundU_.extent, view.camera.farPlane * 0.7f);
  glUniform3fv(groundU_.cameraPos, 1, glm::value_ptr(view.camera.position));
  const engine::Vec3 ground = groundFor(horizon_);
  glUniform3fv(groundU_.ground, 1, glm::value_ptr(ground));
  glUniform3fv(groundU_.horizon, 1, glm::value_ptr(horizon_));
  glUniform1f(groundU_.fogDistance, kFogDistance);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 8.0f);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::setFrameUniforms(const SceneView& view) {
  meshProgram_.use();
  glUniformMatrix4fv(mesh_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform1i(mesh_.texture, 0);
  engine::Vec3 directions[kMaxLights];
  engine::Vec3 colors[kMaxLights];
  int count = 0;
  for (const ViewLight& light : view.lights) {
    if (count == kMaxLights) break;
    directions[count] = light.direction;
    colors[count] = light.color;
    ++count;
  }
  if (count == 0) {
    directions[0] = kDefaultSun;
    colors[0] = engine::Vec3(0.85f, 0.82f, 0.75f);
    count = 1;
  }
  glUniform3fv(mesh_.lightDir, count, glm::value_ptr(directions[0]));
  glUniform3fv(mesh_.lightColor, count, glm::value_ptr(colors[0]));
  glUniform1i(mesh_.lightCount, count);
  const engine::Vec3 top = glm::mix(zenith(view), engine::Vec3(1), 0.35f) * 0.45f;
  const engine::Vec3 bottom = groundFor(horizon_) * 0.5f;
  glUniform3fv(mesh_.ambientTop, 1, glm::value_ptr(top));
  glUniform3fv(mesh_.ambientBottom, 1, glm::value_ptr(bottom));
  glUniform3fv(mesh_.cameraPos, 1, glm::value_ptr(view.camera.position));
  glUniform3fv(mesh_.fogColor, 1, glm::value_ptr(horizon_));
  glUniform1f(mesh_.fogDistance, kFogDistance);
}

void SceneRenderer::drawRenderer(const engine::MeshRenderer& renderer, FrameStats& stats) {
  const GpuMesh* gpu = cache_.mesh(renderer.mesh);
  if (!gpu) return;
  static const engine::Material kDefaultMaterial{};
  const engine::Material& material = renderer.sharedMaterial ? *renderer.sharedMaterial : kDefaultMaterial;
  const engine::Mat4 model = renderer.object().localToWorld();
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  const engine::Color& c = material.color;
  glUniform4f(mesh_.color, c.r, c.g, c.b, c.a);
  const GLuint texture = cache_.texture(material.mainTexture);
  glUniform1i(mesh_.hasTexture, texture ? 1 : 0);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  glUniform2f(mesh_.offset, material.textureOffset.x, material.textureOffset.y);
  glUniform2f(mesh_.scale, material.textureScale.x, material.textureScale.y);
  glUniform1i(mesh_.unlit, material.unlit ? 1 : 0);
  glBindVertexArray(gpu->vao);
  if (gpu->indexed) glDrawElements(GL_TRIANGLES, gpu->indexCount, gpu->indexType, nullptr);
  else glDrawArrays(GL_TRIANGLES, 0, gpu->indexCount);
  ++stats.drawCalls;
}

}  // namespace torreta::desktop
