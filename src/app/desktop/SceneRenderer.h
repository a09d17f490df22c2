#pragma once
// Draws the 3D part of a frame: the opaque meshes near to far, the ground with its fog, the sky
// where nothing else is (so a software renderer shades each pixel about once), then the
// transparent meshes far to near and the particles (with the glow of tracers) as billboards.

#include <vector>

#include "app/desktop/GlProgram.h"
#include "app/desktop/GpuCache.h"
#include "app/desktop/ParticleRenderer.h"
#include "app/desktop/SceneView.h"

namespace torreta::desktop {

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
  GpuCache& cache() { return cache_; }

 private:
  struct MeshProgram {
    GlProgram program;
    GLint viewProj, model, normalMatrix, color, texture, offset, scale, unlit;
    GLint pointPos, pointColor, pointRange;
    GLint lightDir, lightColor, lightCount, ambientTop, ambientBottom, cameraPos, fogColor, fogDistance;
    explicit MeshProgram(GlProgram p);
  };
  struct SkyProgram {
    GlProgram program;
    GLint invViewProj, cameraPos, zenith, horizon, sunDir, texture, tint;
    explicit SkyProgram(GlProgram p);
  };
  struct GroundProgram {
    GlProgram program;
    GLint viewProj, centre, extent, cameraPos, ground, horizon, fogDistance;
    explicit GroundProgram(GlProgram p);
  };
  struct Sorted {
    const engine::MeshRenderer* renderer;
    float distance;
  };
  void sortRenderers(const SceneView& view);
  void drawSky(const SceneView& view);
  void drawGround(const SceneView& view);
  void setFrameUniforms(MeshProgram& program, const SceneView& view);
  void drawRenderer(const engine::MeshRenderer& renderer, FrameStats& stats);
  engine::Vec3 zenith(const SceneView& view) const;

  MeshProgram plainMeshes_;
  MeshProgram texturedMeshes_;
  SkyProgram plainSky_;
  SkyProgram texturedSky_;
  GroundProgram ground_;
  const MeshProgram* current_ = nullptr;
  GLuint emptyVao_ = 0;
  GpuCache cache_;
  ParticleRenderer particles_;
  std::vector<Sorted> opaque_;
  std::vector<Sorted> transparent_;
  std::vector<const engine::MeshRenderer*> glowing_;
  engine::Mat4 viewProjection_{1};
  engine::Vec3 horizon_{0.8f, 0.85f, 0.9f};
  long frames_ = 0;
};

}  // namespace torreta::desktop
