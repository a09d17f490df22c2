/*
 * Draws one view of the 3D scene: opaque meshes, then the ground and sky, then blended meshes and
 * particles. draw() first stores the view-projection matrix and the horizon colour in members,
 * because the later passes read them from there. sortRenderers() fills the lists that the mesh
 * passes walk, and current_ remembers the bound mesh program so that drawRenderer() switches only
 * when it must. The fog, the ground and the lower ambient light all derive from the one horizon
 * colour, which keeps them in tune.
 */
#include "app/desktop/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "app/desktop/Shaders.h"

namespace torreta::desktop {
namespace {

constexpr int kMaxLights = 4;
constexpr float kFogDistance = 900;
// Stands in for both the sky's sun and the meshes' light when the view has no lights, so the two
// agree.
const engine::Vec3 kDefaultSun = glm::normalize(engine::Vec3(-0.4f, -0.8f, 0.45f));

engine::Vec3 rgb(const engine::Color& c) {
  return {c.r, c.g, c.b};
}

// The ground takes a little of the sky's colour so that every sky has a ground that suits it.
engine::Vec3 groundFor(engine::Vec3 horizon) {
  // 65% fixed green and 35% dimmed horizon: a white horizon gives about (0.39, 0.44, 0.32).
  return glm::mix(engine::Vec3(0.30f, 0.38f, 0.20f), horizon * 0.55f, 0.35f);
}

// The first light counts as the sun, so the order of view.lights matters here.
engine::Vec3 sunDirection(const SceneView& view) {
  return view.lights.empty() ? kDefaultSun : view.lights.front().direction;
}

GlProgram build(const char* name, const char* vertex, const char* fragment, bool textured) {
  if (!textured) return GlProgram(name, vertex, fragment);
  // Held in a local so that the pointer from c_str() stays valid while the program is constructed.
  const std::string variant = shaders::variant(fragment, "TEXTURED");
  return GlProgram(name, vertex, variant.c_str());
}

}  // namespace

SceneRenderer::MeshProgram::MeshProgram(GlProgram p) : program(std::move(p)) {
  // Uniforms are looked up through the member, since p has already been moved from.
  GlProgram& m = program;
  viewProj = m.uniform("uViewProj"), model = m.uniform("uModel"), normalMatrix = m.uniform("uNormalMatrix");
  color = m.uniform("uColor"), texture = m.uniform("uTexture"), offset = m.uniform("uOffset");
  scale = m.uniform("uScale"), unlit = m.uniform("uUnlit"), lightDir = m.uniform("uLightDir");
  lightColor = m.uniform("uLightColor"), lightCount = m.uniform("uLightCount");
  pointPos = m.uniform("uPointPos"), pointColor = m.uniform("uPointColor"),
  pointRange = m.uniform("uPointRange");
  ambientTop = m.uniform("uAmbientTop"), ambientBottom = m.uniform("uAmbientBottom");
  cameraPos = m.uniform("uCameraPos"), fogColor = m.uniform("uFogColor"),
  fogDistance = m.uniform("uFogDistance");
}

SceneRenderer::SkyProgram::SkyProgram(GlProgram p) : program(std::move(p)) {
  GlProgram& s = program;
  invViewProj = s.uniform("uInvViewProj"), cameraPos = s.uniform("uCameraPos"), zenith = s.uniform("uZenith");
  horizon = s.uniform("uHorizon"), sunDir = s.uniform("uSunDir"), texture = s.uniform("uSkyTexture");
  tint = s.uniform("uSkyTint");
}

SceneRenderer::GroundProgram::GroundProgram(GlProgram p) : program(std::move(p)) {
  GlProgram& g = program;
  viewProj = g.uniform("uViewProj"), centre = g.uniform("uCentre"), extent = g.uniform("uExtent");
  cameraPos = g.uniform("uCameraPos"), ground = g.uniform("uGround"), horizon = g.uniform("uHorizon");
  fogDistance = g.uniform("uFogDistance");
}

SceneRenderer::SceneRenderer()
    : plainMeshes_(build("meshes", shaders::kMeshVertex, shaders::kMeshFragment, false)),
      texturedMeshes_(build("textured meshes", shaders::kMeshVertex, shaders::kMeshFragment, true)),
      plainSky_(build("sky", shaders::kSkyVertex, shaders::kSkyFragment, false)),
      texturedSky_(build("textured sky", shaders::kSkyVertex, shaders::kSkyFragment, true)),
      ground_(build("ground", shaders::kGroundVertex, shaders::kGroundFragment, false)) {
  // A core profile refuses to draw without a bound vertex array; the sky and ground have no vertex
  // attributes, so an empty one serves both.
  glGenVertexArrays(1, &emptyVao_);
}

FrameStats SceneRenderer::draw(const SceneView& view, int width, int height) {
  FrameStats stats;
  // A window of zero height gets an aspect of 1 instead of a division by zero.
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  viewProjection_ = view.camera.projection(aspect) * view.camera.view();
  // Must be set before setFrameUniforms(), drawGround() and drawSky(), which all read it.
  horizon_ = view.sky ? rgb(view.sky->material->secondary) : rgb(view.camera.background);
  // One frame in 300 pays for this, about every five seconds at 60 frames per second.
  if (++frames_ % 300 == 0) cache_.collect();

  glViewport(0, 0, width, height);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask, so writes have to be on before the clear below.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glClear(GL_DEPTH_BUFFER_BIT);

  setFrameUniforms(plainMeshes_, view);
  setFrameUniforms(texturedMeshes_, view);
  // setFrameUniforms() binds programs without updating current_; null makes the first mesh bind
  // its own.
  current_ = nullptr;
  sortRenderers(view);
  for (const Sorted& s : opaque_) drawRenderer(*s.renderer, stats);
  // Coming after the opaque meshes, the ground and sky can be rejected by the depth test wherever
  // a mesh already covers them.
  drawGround(view);
  drawSky(view);
  stats.drawCalls += 2;

  glEnable(GL_BLEND);
  // Alpha has its own source factor of one, so an opaque target stays opaque: 0.5 over 1 gives 0.5
  // + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still hidden by opaque ones, but write no depth that would cut off what
  // is drawn after them.
  glDepthMask(GL_FALSE);
  // The ground and sky have bound their own programs since the opaque pass.
  current_ = nullptr;
  for (const Sorted& s : transparent_) drawRenderer(*s.renderer, stats);

  // Column 0 of the rotation is the camera's right axis and column 1 its up axis.
  const glm::mat3 camera = glm::mat3_cast(view.camera.rotation);
  stats.particles =
      particles_.draw(view.particles, glowing_, viewProjection_, view.camera.position, camera[0], camera[1]);
  if (stats.particles > 0) ++stats.drawCalls;
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return stats;
}

// The lists hold plain pointers taken from the view, so they are rebuilt for each frame. Distances
// run to an object's position, not to its nearest surface.
void SceneRenderer::sortRenderers(const SceneView& view) {
  opaque_.clear();
  transparent_.clear();
  glowing_.clear();
  for (const engine::MeshRenderer* r : view.renderers) {
    const engine::Material* material = r->sharedMaterial.get();
    // An alpha of 0.5 blends even without the transparent flag; a renderer with no material counts
    // as opaque.
    const bool blended = material && (material->transparent || material->color.a < 0.999f);
    // A glowing mesh is listed here in addition to its opaque or transparent list, so it is still
    // drawn as a mesh.
    if (material && material->glow > 0) glowing_.push_back(r);
    (blended ? transparent_ : opaque_)
        .push_back({r, glm::length(r->object().position() - view.camera.position)});
  }
  // Opaque near to far, so that the depth test spares the shading of what is hidden;
  // transparent far to near, so that blending layers them right.
  std::sort(opaque_.begin(), opaque_.end(),
            [](const Sorted& a, const Sorted& b) { return a.distance < b.distance; });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Sorted& a, const Sorted& b) { return a.distance > b.distance; });
}

// Without a sky this equals horizon_, so top and horizon share the background colour.
engine::Vec3 SceneRenderer::zenith(const SceneView& view) const {
  return view.sky ? rgb(view.sky->material->color) : rgb(view.camera.background);
}

void SceneRenderer::drawSky(const SceneView& view) {
  // Zero, whether from a missing sky or from the cache, selects the plain program and skips the
  // texture uniforms.
  const GLuint texture = view.sky ? cache_.texture(view.sky->material->mainTexture) : 0;
  SkyProgram& sky = texture ? texturedSky_ : plainSky_;
  sky.program.use();
  glUniformMatrix4fv(sky.invViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection_)));
  glUniform3fv(sky.cameraPos, 1, glm::value_ptr(view.camera.position));
  const engine::Vec3 top = zenith(view);
  glUniform3fv(sky.zenith, 1, glm::value_ptr(top));
  glUniform3fv(sky.horizon, 1, glm::value_ptr(horizon_));
  const engine::Vec3 sun = sunDirection(view);
  glUniform3fv(sky.sunDir, 1, glm::value_ptr(sun));
  if (texture) {
    glUniform1i(sky.texture, 0);
    // Only the alpha comes from the material, whose rgb already serves as the zenith colour.
    glUniform4f(sky.tint, 1, 1, 1, view.sky->material->color.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  // The sky leaves no depth behind, so it cannot hide the blended meshes and particles that
  // follow.
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  // No buffer feeds these three vertices; the shader has to make their positions itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::drawGround(const SceneView& view) {
  GroundProgram& g = ground_;
  g.program.use();
  glUniformMatrix4fv(g.viewProj, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  // The ground follows the camera in x and z, so the player cannot walk or fly to its edge.
  glUniform2f(g.centre, view.camera.position.x, view.camera.position.z);
  // The square's corners stay inside the far plane.
  glUniform1f(g.extent, view.camera.farPlane * 0.7f);
  glUniform3fv(g.cameraPos, 1, glm::value_ptr(view.camera.position));
  const engine::Vec3 ground = groundFor(horizon_);
  glUniform3fv(g.ground, 1, glm::value_ptr(ground));
  glUniform3fv(g.horizon, 1, glm::value_ptr(horizon_));
  glUniform1f(g.fogDistance, kFogDistance);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the ground slightly deeper, so that meshes lying level with it win the depth test
  // instead of flickering.
  glPolygonOffset(2.0f, 8.0f);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Uniform values belong to a program, so this runs once for each of the two mesh programs. It
// leaves p bound.
void SceneRenderer::setFrameUniforms(MeshProgram& p, const SceneView& view) {
  p.program.use();
  glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform1i(p.texture, 0);
  engine::Vec3 directions[kMaxLights];
  engine::Vec3 colors[kMaxLights];
  int count = 0;
  for (const ViewLight& light : view.lights) {
    // Lights beyond the fourth are dropped in view order, not by brightness; the arrays hold no
    // more.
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
  // The vectors lie packed in the array, so the address of the first one uploads all count of
  // them.
  glUniform3fv(p.lightDir, count, glm::value_ptr(directions[0]));
  glUniform3fv(p.lightColor, count, glm::value_ptr(colors[0]));
  glUniform1i(p.lightCount, count);
  // The nearest point light to the camera (a muzzle flash lighting the cabin); none is black.
  const ViewPointLight* nearest = nullptr;
  // Not compared until nearest is set, so the first light is taken whatever its distance.
  float best = 0;
  for (const ViewPointLight& light : view.pointLights) {
    const float d = glm::length(light.position - view.camera.position);
    if (!nearest || d < best) nearest = &light, best = d;
  }
  const engine::Vec3 pointColor = nearest ? nearest->color : engine::Vec3(0);
  const engine::Vec3 pointPos = nearest ? nearest->position : view.camera.position;
  glUniform3fv(p.pointPos, 1, glm::value_ptr(pointPos));
  glUniform3fv(p.pointColor, 1, glm::value_ptr(pointColor));
  // Keeps the range above zero even for a light that reports none.
  glUniform1f(p.pointRange, nearest ? std::max(nearest->range, 0.01f) : 1.0f);
  // Mixing toward white keeps some light under a dark sky: a black zenith still gives 0.35 * 0.45,
  // about 0.16.
  const engine::Vec3 top = glm::mix(zenith(view), engine::Vec3(1), 0.35f) * 0.45f;
  const engine::Vec3 bottom = groundFor(horizon_) * 0.5f;
  glUniform3fv(p.ambientTop, 1, glm::value_ptr(top));
  glUniform3fv(p.ambientBottom, 1, glm::value_ptr(bottom));
  glUniform3fv(p.cameraPos, 1, glm::value_ptr(view.camera.position));
  glUniform3fv(p.fogColor, 1, glm::value_ptr(horizon_));
  glUniform1f(p.fogDistance, kFogDistance);
}

void SceneRenderer::drawRenderer(const engine::MeshRenderer& renderer, FrameStats& stats) {
  const GpuMesh* gpu = cache_.mesh(renderer.mesh);
  // A mesh the cache has nothing for is skipped and not counted as a draw call.
  if (!gpu) return;
  static const engine::Material kDefaultMaterial{};
  const engine::Material& material = renderer.sharedMaterial ? *renderer.sharedMaterial : kDefaultMaterial;
  const GLuint texture = cache_.texture(material.mainTexture);
  const MeshProgram& p = texture ? texturedMeshes_ : plainMeshes_;
  // The lists are ordered by distance, not by program, so textured and plain meshes may alternate.
  if (current_ != &p) {
    p.program.use();
    current_ = &p;
  }
  const engine::Mat4 model = renderer.object().localToWorld();
  // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
  // turns the normal (1, 1, 0) into (0.5, 1, 0), before normalising.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  const engine::Color& c = material.color;
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform2f(p.offset, material.textureOffset.x, material.textureOffset.y);
    glUniform2f(p.scale, material.textureScale.x, material.textureScale.y);
  }
  glUniform1i(p.unlit, material.unlit ? 1 : 0);
  glBindVertexArray(gpu->vao);
  // For a mesh without indices, indexCount is used as the number of vertices.
  if (gpu->indexed)
    glDrawElements(GL_TRIANGLES, gpu->indexCount, gpu->indexType, nullptr);
  else
    glDrawArrays(GL_TRIANGLES, 0, gpu->indexCount);
  ++stats.drawCalls;
}

}  // namespace torreta::desktop
