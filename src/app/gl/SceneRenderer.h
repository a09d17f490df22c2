#pragma once
// Draws the 3D part of a frame: the opaque meshes near to far (a marked plane kept a few pixels
// across and outlined when far), the world's scenery and land, the soft shadows, the sky where
// nothing else is (so a software renderer shades each pixel about once), then the transparent
// meshes far to near and the particles (with the glow of tracers) as billboards.

#include <memory>
#include <vector>

#include "app/gl/GlProgram.h"
#include "app/gl/GpuCache.h"
#include "app/gl/ParticleRenderer.h"
#include "app/gl/WorldRenderer.h"
#include "app/view/MarkSighting.h"
#include "app/view/SceneView.h"
#include "app/view/WorldLook.h"

namespace torreta::frontend {

struct FrameStats {
  int drawCalls = 0;
  int particles = 0;
};

class SceneRenderer {
 public:
  SceneRenderer();
  // Draws into the current framebuffer of `width` x `height` pixels.
  FrameStats draw(const SceneView& view, int width, int height);
  // The camera's view-projection of the last frame drawn (for world-space canvases).
  const engine::Mat4& viewProjection() const { return viewProjection_; }
  // The look of the world in the last frame drawn.
  const WorldLook& look() const { return look_; }
  GpuCache& cache() { return cache_; }

 private:
  struct MeshProgram {
    GlProgram program;
    GLint viewProj, model, normalMatrix, color, texture, offset, scale, unlit, specular, inflate;
    GLint pointPos, pointColor, pointRange;
    GLint lightDir, lightColor, lightCount, ambientTop, ambientBottom, cameraPos, fogColor, fogDistance,
        fogMax;
    explicit MeshProgram(GlProgram p);
  };
  struct SkyProgram {
    GlProgram program;
    GLint viewProj, cameraPos, radius, zenith, horizon, sunDir, sunDisc, texture, tint, clouds, cloudShift,
        cloudRamp, cloudLit, cloudShade, glow;
    explicit SkyProgram(GlProgram p);
  };
  struct Sorted {
    const engine::MeshRenderer* renderer;
    const engine::Mat4* model;  // in the frame's view
    float distance;
    int mark;
  };
  void sortRenderers(const SceneView& view);
  void sightMarks(const SceneView& view, int height);
  void drawSky(const SceneView& view);
  void drawWorld(const SceneView& view, float aspect, FrameStats& stats);
  void drawOutlines(FrameStats& stats);
  void setFrameUniforms(MeshProgram& program, const SceneView& view);
  void drawRenderer(const Sorted& sorted, FrameStats& stats);
  void drawMesh(const GpuMesh& gpu, const engine::Mat4& model, const engine::Material& material,
                const MeshProgram& p, FrameStats& stats,
                const std::vector<WorldRenderer::Range>* ranges = nullptr);
  engine::Vec3 zenith(const SceneView& view) const;

  MeshProgram plainMeshes_;
  MeshProgram texturedMeshes_;
  MeshProgram instancedMeshes_;
  MeshProgram silhouettes_;
  SkyProgram plainSky_;
  SkyProgram texturedSky_;
  const MeshProgram* current_ = nullptr;
  GpuCache cache_;
  ParticleRenderer particles_;
  std::unique_ptr<WorldRenderer> world_;
  engine::Material landMaterial_;
  std::vector<Sorted> opaque_;
  std::vector<Sorted> transparent_;
  std::vector<const engine::MeshRenderer*> glowing_;
  std::vector<MarkSighting> sightings_;  // parallel to the view's marks
  std::vector<engine::Vec3> markCentres_;
  engine::Mat4 viewProjection_{1};
  engine::Vec3 horizon_{0.8f, 0.85f, 0.9f};
  WorldLook look_{};
  long frames_ = 0;
};

}  // namespace torreta::frontend
