#pragma once
// What one frame draws, gathered from the scene in one pass over its objects: the camera and
// its sky, the lights, the mesh renderers, the particle effects and the canvases. The vectors
// keep their capacity from frame to frame.

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"

namespace torreta::frontend {

struct ViewCamera {
  engine::Vec3 position{0, 1.5f, 0};
  engine::Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;
  float nearPlane = 0.1f;
  float farPlane = 2000;
  engine::Color background{0.5f, 0.7f, 0.9f, 1};
  // Right-handed GL view (the camera's +z, forward, becomes -z) and projection.
  engine::Mat4 view() const;
  engine::Mat4 projection(float aspect) const;
};

struct ViewLight {
  engine::Vec3 direction;  // the way the light travels
  engine::Vec3 color;      // colour times intensity
};

struct ViewPointLight {
  engine::Vec3 position;
  engine::Vec3 color;  // colour times intensity
  float range;
};

// An object the player must find (a SightMark) as this frame sees it.
struct ViewMark {
  engine::Vec3 position;
  float radius;
};

struct SceneView {
  ViewCamera camera;
  const engine::Sky* sky = nullptr;
  std::vector<ViewLight> lights;
  std::vector<ViewPointLight> pointLights;
  std::vector<const engine::MeshRenderer*> renderers;
  // For each renderer, the world matrix it is drawn with: its object's, unless the frame moves
  // what is drawn (falling things resting on the land, GroundRest).
  std::vector<engine::Mat4> rendererModels;
  // For each renderer, the index in `marks` of the marked object it belongs to, or -1.
  std::vector<int> rendererMarks;
  std::vector<ViewMark> marks;
  std::vector<const engine::ParticleEffect*> particles;
  std::vector<engine::Mat4> particleModels;           // for each effect, where its particles are drawn from
  std::vector<const engine::Canvas*> screenCanvases;  // in the UI model's draw order
  std::vector<const engine::Canvas*> worldCanvases;
  std::vector<const engine::AudioSource*> spatialSounds;  // active spatial sources, for the device

  void gather(const engine::Scene& scene);

 private:
  std::vector<const engine::SightMark*> markSources_;  // parallel to `marks`
};

// The object is drawn: not removed and active with all its ancestors.
bool visible(const engine::SceneObject& object);

// The reference resolution pointer positions are measured in: that of the topmost screen
// canvas, or 1280 x 720 without one.
engine::Vec2 pointerReference(const SceneView& view);

}  // namespace torreta::frontend
