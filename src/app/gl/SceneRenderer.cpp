/*
 * Draws one frame of a SceneView in a fixed order: opaque renderers, outlines, scenery and land,
 * shadows, sky, blended renderers, then particles. draw() first works out the camera matrix,
 * horizon and look, loads them into the mesh programs, and fills the sorted lists and mark
 * sightings that the passes read. The passes share GL state such as blending, depth writes and
 * culling, so each relies on what the one before left behind. current_ remembers which mesh
 * program is in use and must be reset after code that may have switched programs.
 */
#include "app/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "app/gl/Shaders.h"

namespace torreta::frontend {
namespace {

constexpr int kMaxLights = 4;
// Stands in for the sun's direction when the view has no lights.
const engine::Vec3 kDefaultSun = glm::normalize(engine::Vec3(-0.4f, -0.8f, 0.45f));
constexpr float kCloudDrift = 0.0025f;  // texture widths per second

engine::Vec3 rgb(const engine::Color& c) {
  return {c.r, c.g, c.b};
}

engine::Vec3 sceneSun(const SceneView& view) {
  // Only the first light serves as the sun; the order of view.lights matters.
  return view.lights.empty() ? kDefaultSun : view.lights.front().direction;
}

GlProgram build(const char* name, const char* vertex, const char* fragment, const char* define = nullptr,
                const char* another = nullptr) {
  // With no define the sources are used as they are, and a second define is looked at only when
  // there is a first.
  if (!define) return GlProgram(name, vertex, fragment);
  if (!another)
    return GlProgram(name, shaders::variant(vertex, define).c_str(),
                     shaders::variant(fragment, define).c_str());
  return GlProgram(name, shaders::variant(vertex, define, another).c_str(),
                   shaders::variant(fragment, define, another).c_str());
}

}  // namespace

SceneRenderer::MeshProgram::MeshProgram(GlProgram p) : program(std::move(p)) {
  // Locations are looked up once, not on each draw. GL gives -1 for a name a variant does not use
  // and ignores uploads to it, so the same upload code can serve the different variants.
  GlProgram& m = program;
  viewProj = m.uniform("uViewProj"), model = m.uniform("uModel"), normalMatrix = m.uniform("uNormalMatrix");
  color = m.uniform("uColor"), texture = m.uniform("uTexture"), offset = m.uniform("uOffset");
  scale = m.uniform("uScale"), unlit = m.uniform("uUnlit"), specular = m.uniform("uSpecular");
  inflate = m.uniform("uInflate"), lightDir = m.uniform("uLightDir");
  lightColor = m.uniform("uLightColor"), lightCount = m.uniform("uLightCount");
  pointPos = m.uniform("uPointPos"), pointColor = m.uniform("uPointColor"),
  pointRange = m.uniform("uPointRange");
  ambientTop = m.uniform("uAmbientTop"), ambientBottom = m.uniform("uAmbientBottom");
  cameraPos = m.uniform("uCameraPos"), fogColor = m.uniform("uFogColor"),
  fogDistance = m.uniform("uFogDistance"), fogMax = m.uniform("uFogMax");
}

SceneRenderer::SkyProgram::SkyProgram(GlProgram p) : program(std::move(p)) {
  GlProgram& s = program;
  viewProj = s.uniform("uViewProj"), cameraPos = s.uniform("uCameraPos"), radius = s.uniform("uRadius");
  zenith = s.uniform("uZenith");
  horizon = s.uniform("uHorizon"), sunDir = s.uniform("uSunDir"), sunDisc = s.uniform("uSunDisc");
  texture = s.uniform("uSkyTexture"), tint = s.uniform("uSkyTint"), clouds = s.uniform("uClouds");
  cloudShift = s.uniform("uCloudShift"), cloudRamp = s.uniform("uCloudRamp"), glow = s.uniform("uGlow");
  cloudLit = s.uniform("uCloudLit"), cloudShade = s.uniform("uCloudShade");
}

SceneRenderer::SceneRenderer()
    : plainMeshes_(build("meshes", shaders::kMeshVertex, shaders::kMeshFragment)),
      texturedMeshes_(build("textured meshes", shaders::kMeshVertex, shaders::kMeshFragment, "TEXTURED")),
      instancedMeshes_(build("scenery", shaders::kMeshVertex, shaders::kMeshFragment, "INSTANCED")),
      silhouettes_(build("outlines", shaders::kMeshVertex, shaders::kMeshFragment, "SILHOUETTE")),
      plainSky_(build("sky", shaders::kSkyVertex, shaders::kSkyFragment)),
      texturedSky_(build("textured sky", shaders::kSkyVertex, shaders::kSkyFragment, "TEXTURED")),
      world_(std::make_unique<WorldRenderer>(cache_)) {
  // No shine, to match the zero specular that drawWorld sets for the scenery.
  landMaterial_.shine = 0;
}

FrameStats SceneRenderer::draw(const SceneView& view, int width, int height) {
  FrameStats stats;
  // A window of no height gets an aspect of 1 instead of a division by zero.
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  viewProjection_ = view.camera.projection(aspect) * view.camera.view();
  horizon_ = view.sky ? rgb(view.sky->material->secondary) : rgb(view.camera.background);
  // Worked out before the passes, because the mesh uniforms, shadows, outlines and sky all read
  // it.
  look_ = lookFor(zenith(view), horizon_, sceneSun(view));
  // Sweeps the cache on frames 300, 600 and so on, before any pass of this frame has taken a mesh
  // pointer from it.
  if (++frames_ % 300 == 0) cache_.collect();

  glViewport(0, 0, width, height);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Depth writes must be on before the clear, since glClear leaves the depth buffer alone while
  // they are masked.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glClear(GL_DEPTH_BUFFER_BIT);

  for (MeshProgram* p : {&plainMeshes_, &texturedMeshes_, &instancedMeshes_, &silhouettes_})
    setFrameUniforms(*p, view);
  // The loop above left the last program in use without recording it, so the next mesh has to
  // select its own.
  current_ = nullptr;
  // Runs before the drawing passes, which look up the sightings by mark number.
  sightMarks(view, height);
  sortRenderers(view);
  for (const Sorted& s : opaque_) drawRenderer(s, stats);
  drawOutlines(stats);
  drawWorld(view, aspect, stats);

  glEnable(GL_BLEND);
  blendAlphaOver();
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the shadows towards the viewer in depth, so that they win the test against the ground
  // they lie on instead of flickering with it.
  glPolygonOffset(-1.0f, -4.0f);
  stats.drawCalls += world_->drawShadows(view, look_, viewProjection_);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  // After the solid things, so that the depth test can reject sky behind them, and before the
  // blended ones, which need it as their background.
  drawSky(view);
  ++stats.drawCalls;

  // drawSky leaves blending off, depth writes on and the blend function at alpha-over, so only the
  // first two are changed here.
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // The shadow and sky passes use programs that current_ does not track.
  current_ = nullptr;
  for (const Sorted& s : transparent_) drawRenderer(s, stats);

  // Columns 0 and 1 of the camera's rotation are its right and up axes, which the billboards are
  // spread along.
  const glm::mat3 camera = glm::mat3_cast(view.camera.rotation);
  stats.particles = particles_.draw(view.particles, view.particleModels, glowing_, viewProjection_,
                                    view.camera.position, camera[0], camera[1]);
  if (stats.particles > 0) ++stats.drawCalls;
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return stats;
}

void SceneRenderer::sightMarks(const SceneView& view, int height) {
  // One sighting for each mark in the view's order, so that a mark number indexes sightings_,
  // markCentres_ and view.marks alike.
  sightings_.clear();
  for (const ViewMark& mark : view.marks)
    sightings_.push_back(markSighting(mark.radius, glm::length(mark.position - view.camera.position),
                                      view.camera.fieldOfView, height));
}

void SceneRenderer::sortRenderers(const SceneView& view) {
  opaque_.clear();
  transparent_.clear();
  glowing_.clear();
  for (std::size_t i = 0; i < view.renderers.size(); ++i) {
    const engine::MeshRenderer* r = view.renderers[i];
    // -1 means unmarked, also for renderers past the end of a shorter mark list.
    const int mark = i < view.rendererMarks.size() ? view.rendererMarks[i] : -1;
    const engine::Material* material = r->sharedMaterial.get();
    // The margin keeps an alpha that is 1 but for rounding in the opaque pass; a renderer without
    // a material is opaque too.
    const bool blended = material && (material->transparent || material->color.a < 0.999f);
    // A glowing renderer is still drawn as a mesh; this list adds the streak that the particle
    // pass makes for it.
    if (material && material->glow > 0) glowing_.push_back(r);
    // Sorted keeps a pointer to this matrix, so the view must stay unchanged until the frame is
    // drawn. Distance is measured to the matrix's translation column, the object's origin, not to
    // its nearest surface.
    const engine::Mat4& model = view.rendererModels[i];
    (blended ? transparent_ : opaque_)
        .push_back({r, &model, glm::length(engine::Vec3(model[3]) - view.camera.position), mark});
  }
  // Opaque near to far, so that the depth test spares the shading of what is hidden;
  // transparent far to near, so that blending layers them right.
  std::sort(opaque_.begin(), opaque_.end(),
            [](const Sorted& a, const Sorted& b) { return a.distance < b.distance; });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Sorted& a, const Sorted& b) { return a.distance > b.distance; });
  markCentres_.clear();
  for (const ViewMark& mark : view.marks) markCentres_.push_back(mark.position);
}

engine::Vec3 SceneRenderer::zenith(const SceneView& view) const {
  return view.sky ? rgb(view.sky->material->color) : rgb(view.camera.background);
}

void SceneRenderer::drawWorld(const SceneView& view, float aspect, FrameStats& stats) {
  // The scenery does not go through drawMesh, so the program is selected here and given the
  // material values drawMesh would set: white, lit, no specular.
  instancedMeshes_.program.use();
  current_ = &instancedMeshes_;
  glUniform4f(instancedMeshes_.color, 1, 1, 1, 1);
  glUniform1i(instancedMeshes_.unlit, 0);
  glUniform1f(instancedMeshes_.specular, 0);
  stats.drawCalls += world_->drawScenery(view.camera, aspect);
  // The airstrip and the land are drawn with the identity matrix, so their vertices are already in
  // world coordinates.
  if (const GpuMesh* gpu = cache_.mesh(world_->airstrip()))
    drawMesh(*gpu, engine::Mat4(1), landMaterial_, plainMeshes_, stats);
  if (const GpuMesh* gpu = cache_.mesh(world_->land())) {
    drawMesh(*gpu, engine::Mat4(1), landMaterial_, plainMeshes_, stats,
             &world_->landInView(view.camera, aspect));
  }
}

// A far marked object gets a rim in a colour that stands out against the sky: its back faces,
// pushed out along their normals, show around the edge of the front ones.
void SceneRenderer::drawOutlines(FrameStats& stats) {
  bool any = false;
  // Only the opaque list is walked, so a marked object that is blended gets no rim.
  for (const Sorted& s : opaque_) {
    if (s.mark < 0 || sightings_[static_cast<std::size_t>(s.mark)].outline <= 0) continue;
    const GpuMesh* gpu = cache_.mesh(s.renderer->mesh);
    if (!gpu) continue;
    // State is changed at the first object that needs a rim, so a frame without any leaves the
    // program and culling as they were.
    if (!any) {
      silhouettes_.program.use();
      current_ = &silhouettes_;
      glUniform4f(silhouettes_.color, look_.contrast.x, look_.contrast.y, look_.contrast.z, 1);
      glEnable(GL_CULL_FACE);
      glCullFace(GL_FRONT);
      any = true;
    }
    const MarkSighting& sight = sightings_[static_cast<std::size_t>(s.mark)];
    const engine::Vec3 centre = markCentres_[static_cast<std::size_t>(s.mark)];
    // Scales about the mark's centre, read from right to left: with the centre at x = 100 and a
    // scale of 2, a point at 101 moves to 1, grows to 2 and ends at 102. drawRenderer enlarges the
    // object the same way, and the two must agree or the rim would not fit.
    const engine::Mat4 model = glm::translate(engine::Mat4(1), centre) *
                               glm::scale(engine::Mat4(1), engine::Vec3(sight.scale)) *
                               glm::translate(engine::Mat4(1), -centre) * *s.model;
    glUniform1f(silhouettes_.inflate, sight.outline);
    glUniformMatrix4fv(silhouettes_.model, 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals perpendicular to their surfaces when the model scales
    // its axes unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(silhouettes_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glBindVertexArray(gpu->vao);
    if (gpu->indexed)
      glDrawElements(GL_TRIANGLES, gpu->indexCount, gpu->indexType, nullptr);
    else
      glDrawArrays(GL_TRIANGLES, 0, gpu->indexCount);
    ++stats.drawCalls;
  }
  if (any) {
    // Back to culling off, as draw() set it; the other passes count on both sides being drawn.
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
  }
}

void SceneRenderer::drawSky(const SceneView& view) {
  // 0 when there is no sky or its texture cannot be used, and that selects the plain program.
  const GLuint texture = view.sky ? cache_.texture(view.sky->material->mainTexture) : 0;
  SkyProgram& sky = texture ? texturedSky_ : plainSky_;
  sky.program.use();
  // Half the far distance keeps the dome inside the camera's clipping range.
  const float radius = view.camera.farPlane * 0.5f;
  glUniformMatrix4fv(sky.viewProj, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform3fv(sky.cameraPos, 1, glm::value_ptr(view.camera.position));
  glUniform1f(sky.radius, radius);
  const engine::Vec3 top = zenith(view);
  glUniform3fv(sky.zenith, 1, glm::value_ptr(top));
  glUniform3fv(sky.horizon, 1, glm::value_ptr(horizon_));
  glUniform3fv(sky.sunDir, 1, glm::value_ptr(look_.sunDirection));
  glUniform3fv(sky.sunDisc, 1, glm::value_ptr(look_.sunDisc));
  glUniform1f(sky.glow, look_.night ? 0.03f : 0.1f);
  // Density above the ramp's start shows as cloud, solid from its end: more cover, lower ramp.
  const engine::Vec2 ramp{0.72f - 0.45f * look_.cloudCover, 0.9f - 0.45f * look_.cloudCover};
  glUniform2f(sky.cloudRamp, ramp.x, ramp.y);
  glUniform3fv(sky.cloudLit, 1, glm::value_ptr(look_.cloudLit));
  glUniform3fv(sky.cloudShade, 1, glm::value_ptr(look_.cloudShade));
  // Time is counted in frames, taken as 60 a second. The count restarts after 240000 frames, or
  // 4000 seconds, when the drift has reached 10 texture widths one way and 4 the other. Both are
  // whole numbers, so a repeating texture shows no jump, and the float stays small enough to be
  // precise.
  const float drift = static_cast<float>(frames_ % 240000) / 60.0f * kCloudDrift;
  const engine::Vec2 shift{drift, drift * 0.4f};
  glUniform2f(sky.cloudShift, shift.x, shift.y);
  // Clouds use texture unit 1 because unit 0 is for the sky's own picture.
  glUniform1i(sky.clouds, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, world_->cloudTexture());
  if (texture) {
    glUniform1i(sky.texture, 0);
    glUniform4f(sky.tint, 1, 1, 1, view.sky->material->color.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  // Unit 0 becomes active again, so that a texture uploaded or bound later does not replace the
  // clouds on unit 1.
  glActiveTexture(GL_TEXTURE0);
  // The dome stands at half the far distance; if it wrote depth, it could hide blended objects
  // beyond it.
  glDepthMask(GL_FALSE);
  world_->drawSkyDome();
  glEnable(GL_BLEND);
  // Plain addition: the lights brighten the sky already drawn, and black adds nothing.
  glBlendFunc(GL_ONE, GL_ONE);
  // Takes the same shift and ramp as the dome, so that both work from the same clouds.
  world_->drawSkyLights(view.camera, viewProjection_, radius, look_, shift, ramp);
  glDisable(GL_BLEND);
  // The blended renderers come next and draw() does not set the function again for them.
  blendAlphaOver();
  glDepthMask(GL_TRUE);
}

void SceneRenderer::setFrameUniforms(MeshProgram& p, const SceneView& view) {
  p.program.use();
  glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform1i(p.texture, 0);
  engine::Vec3 directions[kMaxLights];
  engine::Vec3 colors[kMaxLights];
  int count = 0;
  for (const ViewLight& light : view.lights) {
    // Lights after the fourth are left out, as the arrays hold no more.
    if (count == kMaxLights) break;
    directions[count] = light.direction;
    colors[count] = light.color;
    ++count;
  }
  // The main light is the sky's sun (or moon): where the sky draws it, in its colour, as
  // strong as the scene made its light.
  const float strength = count == 0 ? 1.0f : std::max(colors[0].x, std::max(colors[0].y, colors[0].z));
  // Slot 0 is filled below in any case, so the shader gets at least one light.
  if (count == 0) count = 1;
  directions[0] = look_.sunDirection;
  colors[0] = look_.sunColor * strength;
  // The vectors lie one after another as three floats each, so a pointer to the first serves for
  // all of them.
  glUniform3fv(p.lightDir, count, glm::value_ptr(directions[0]));
  glUniform3fv(p.lightColor, count, glm::value_ptr(colors[0]));
  glUniform1i(p.lightCount, count);
  // The nearest point light to the camera (a muzzle flash lighting the cabin); none is black.
  const ViewPointLight* nearest = nullptr;
  float best = 0;
  for (const ViewPointLight& light : view.pointLights) {
    const float d = glm::length(light.position - view.camera.position);
    // The first light is taken whatever its distance; after that only a strictly nearer one
    // replaces it, so a tie keeps the earlier.
    if (!nearest || d < best) nearest = &light, best = d;
  }
  const engine::Vec3 pointColor = nearest ? nearest->color : engine::Vec3(0);
  const engine::Vec3 pointPos = nearest ? nearest->position : view.camera.position;
  glUniform3fv(p.pointPos, 1, glm::value_ptr(pointPos));
  glUniform3fv(p.pointColor, 1, glm::value_ptr(pointColor));
  // The range is kept above zero even when no point light is near or the light gives none.
  glUniform1f(p.pointRange, nearest ? std::max(nearest->range, 0.01f) : 1.0f);
  glUniform3fv(p.ambientTop, 1, glm::value_ptr(look_.ambientTop));
  glUniform3fv(p.ambientBottom, 1, glm::value_ptr(look_.ambientBottom));
  glUniform3fv(p.cameraPos, 1, glm::value_ptr(view.camera.position));
  glUniform3fv(p.fogColor, 1, glm::value_ptr(look_.fogColor));
  glUniform1f(p.fogDistance, look_.fogDistance);
  glUniform1f(p.fogMax, look_.fogMax);
  // Ordinary meshes keep their true size; drawOutlines sets its own value on the silhouette
  // program for each object.
  glUniform1f(p.inflate, 0);
}

void SceneRenderer::drawRenderer(const Sorted& sorted, FrameStats& stats) {
  const engine::MeshRenderer& renderer = *sorted.renderer;
  const int mark = sorted.mark;
  const GpuMesh* gpu = cache_.mesh(renderer.mesh);
  if (!gpu) return;
  // Static, so the reference taken below stays valid and a default material is not built on each
  // call.
  static const engine::Material kDefaultMaterial{};
  const engine::Material& material = renderer.sharedMaterial ? *renderer.sharedMaterial : kDefaultMaterial;
  const GLuint texture = cache_.texture(material.mainTexture);
  const MeshProgram& p = texture ? texturedMeshes_ : plainMeshes_;
  engine::Mat4 model = *sorted.model;
  // A scale of 1 or less leaves the object at its real size; only enlargement is applied here.
  if (mark >= 0 && sightings_[static_cast<std::size_t>(mark)].scale > 1) {
    const engine::Vec3 centre = markCentres_[static_cast<std::size_t>(mark)];
    model = glm::translate(engine::Mat4(1), centre) *
            glm::scale(engine::Mat4(1), engine::Vec3(sightings_[static_cast<std::size_t>(mark)].scale)) *
            glm::translate(engine::Mat4(1), -centre) * model;
  }
  if (texture) {
    // glUniform writes to the program in use, so it has to be selected before the offset and scale
    // are set; drawMesh would do so too late.
    if (current_ != &p) {
      p.program.use();
      current_ = &p;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform2f(p.offset, material.textureOffset.x, material.textureOffset.y);
    glUniform2f(p.scale, material.textureScale.x, material.textureScale.y);
  }
  drawMesh(*gpu, model, material, p, stats);
}

void SceneRenderer::drawMesh(const GpuMesh& gpu, const engine::Mat4& model, const engine::Material& material,
                             const MeshProgram& p, FrameStats& stats,
                             const std::vector<WorldRenderer::Range>* ranges) {
  // Skips the switch when the program is already in use, which holds only while current_ tells the
  // truth.
  if (current_ != &p) {
    p.program.use();
    current_ = &p;
  }
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  const engine::Color& c = material.color;
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  glUniform1i(p.unlit, material.unlit ? 1 : 0);
  glUniform1f(p.specular, material.shine);
  glBindVertexArray(gpu.vao);
  // Ranges apply to indexed meshes only; an unindexed one is drawn whole even if ranges are given.
  // An empty list draws nothing.
  if (ranges && gpu.indexed) {
    for (const WorldRenderer::Range& r : *ranges) {
      // GL wants the start in bytes: a range from index 300 starts at byte 1200, as the indices
      // are uploaded with 4 bytes each.
      const auto offset = static_cast<std::size_t>(r.first) * sizeof(std::uint32_t);
      glDrawElements(GL_TRIANGLES, r.count, gpu.indexType, reinterpret_cast<const void*>(offset));
      ++stats.drawCalls;
    }
  } else if (gpu.indexed) {
    glDrawElements(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr);
    ++stats.drawCalls;
  } else {
    glDrawArrays(GL_TRIANGLES, 0, gpu.indexCount);
    ++stats.drawCalls;
  }
}

}  // namespace torreta::frontend
