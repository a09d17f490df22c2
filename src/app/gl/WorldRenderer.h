#pragma once
// The world around every scene, drawn by the front end only (nothing of it exists headless):
// the land with its mountain ring and airstrip, the scenery as instanced copies of a few meshes,
// soft shadows under marked objects flying near the ground, and the cloud texture the sky
// shader reads.

#include <vector>

#include "app/gl/GlProgram.h"
#include "app/gl/GpuCache.h"
#include "app/gl/InstancedQuads.h"
#include "app/view/SceneView.h"
#include "app/view/WorldLook.h"

namespace torreta::frontend {

class WorldRenderer {
 public:
  explicit WorldRenderer(GpuCache& cache);
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // The land and the airstrip, drawn as ordinary meshes at the origin.
  const engine::MeshRef& land() const { return land_; }
  const engine::MeshRef& airstrip() const { return airstrip_; }
  // Runs of the land's indices in view of the camera (first index, count), merged where they
  // touch: the disc around the turret and the wedges within the camera's sweep.
  struct Range {
    GLsizei first;
    GLsizei count;
  };
  const std::vector<Range>& landInView(const ViewCamera& camera, float aspect);
  // Draws the scenery copies in view with the instanced mesh program already in use; returns
  // the draw calls.
  int drawScenery(const ViewCamera& camera, float aspect);
  // Blends the shadows of the marks near the ground onto what is drawn; returns the draw calls.
  int drawShadows(const SceneView& view, const WorldLook& look, const engine::Mat4& viewProj);
  // Draws the sky dome with the sky program already in use.
  void drawSkyDome();
  // Adds the sun or the moon, and at night the stars, over the dome (the cloud texture bound
  // to unit 1). `radius` is the dome's; `cloudShift` and `cloudRamp` as the dome was drawn.
  void drawSkyLights(const ViewCamera& camera, const engine::Mat4& viewProj, float radius,
                     const WorldLook& look, engine::Vec2 cloudShift, engine::Vec2 cloudRamp);
  // A tiling cloud density texture for the sky (red channel, 0 clear to 1 thick).
  GLuint cloudTexture();

 private:
  void batchScenery();
  void uploadSkyDome();
  void scatterStars();

  struct SceneryBatch {
    GLuint vao = 0;
    GLuint instanceBuffer = 0;
    GLsizei indexCount = 0;
    std::vector<float> copies;  // 8 floats a copy: place (x, y, z, yaw), size (x, y, z, shade)
    float reach = 0;            // the mesh's largest extent from its origin, unscaled
  };
  GpuCache& cache_;
  engine::MeshRef land_;
  engine::MeshRef airstrip_;
  std::vector<engine::MeshRef> sceneryMeshes_;
  std::vector<SceneryBatch> batches_;
  GLuint clouds_ = 0;
  GLuint domeVao_ = 0, domeVertices_ = 0, domeIndices_ = 0;
  GLsizei domeIndexCount_ = 0;
  GlProgram skyLights_;
  GLint lightsViewProj_ = -1, lightsCamera_ = -1, lightsRadius_ = -1, lightsClouds_ = -1, lightsShift_ = -1,
        lightsRamp_ = -1;
  GlProgram shadowProgram_;
  GLint shadowViewProj_ = -1, shadowStrength_ = -1;
  QuadCorners corners_;           // one quad under the sky lights and the shadows
  InstancedQuads skyLightQuads_;  // direction, half-size; colour, disc
  InstancedQuads shadowQuads_;    // centre, radius; darkness
  std::vector<float> stars_;      // 8 floats a star, as the lights' copies
  std::vector<float> lightCopies_;
  std::vector<float> shadowData_;
  std::vector<float> inView_;
  std::vector<Range> landRanges_;
};

}  // namespace torreta::frontend
