/*
 * Turns the moment a point light appears near the camera into a decaying offset of the drawn
 * camera. The view must be gathered anew each frame, or the offsets would pile up.
 */
#include "app/view/CameraKick.h"

#include <cmath>

namespace torreta::frontend {

void CameraKick::apply(SceneView& view, float dt) {
  bool lit = false;
  for (const ViewPointLight& light : view.pointLights)
    lit = lit || glm::length(light.position - view.camera.position) < kReach;
  kick_ *= std::exp(-std::max(dt, 0.0f) / kSettleSeconds);
  // Only the change from dark to lit restarts the kick, so a lasting glare lets it settle.
  if (lit && !wasLit_) kick_ = 1;
  wasLit_ = lit;
  if (kick_ < 1e-3f) return;
  const engine::Vec3 forward = view.camera.rotation * engine::kForward;
  view.camera.position -= forward * (kPushBack * kick_);
  view.camera.rotation = view.camera.rotation * engine::fromEuler({-kPitchDegrees * kick_, 0, 0});
}

}  // namespace torreta::frontend
