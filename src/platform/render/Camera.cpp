/*
 * Finds the main camera by its object's name on each call, caching nothing.
 */
#include "platform/render/Camera.h"

#include "platform/core/Scene.h"

namespace engine {

Camera* Camera::main(const Scene& scene) {
  const SceneObject* o = scene.find(kMainCameraName);
  return o ? o->get<Camera>() : nullptr;
}

}  // namespace engine
