/*
 * Stateless steps for homing bombs and their radar points; a point has to be seated before it can
 * follow.
 */
#include "enemies/BombHoming.h"

namespace torreta::bombs {

void homeIn(engine::SceneObject& bomb, engine::Vec3 target, float speed, float dt) {
  const engine::Vec3 toTarget = target - bomb.position();
  // Skipped on the target, where there is no direction to face. A frame of 0.02 s covers 1.8% of
  // the remaining turn, so turning slows as the bomb lines up.
  if (glm::dot(toTarget, toTarget) > 0)
    bomb.setRotation(engine::slerp(bomb.rotation(), engine::lookRotation(toTarget), dt * kTurnRate));
  bomb.homeIn(target, speed * dt);
}

void seatOnRadar(engine::SceneObject& point, engine::SceneObject& radar) {
  point.setParentKeepLocal(&radar);
  point.setLocalPosition({0, 0, 0});
  point.setLocalScale({1, 1, 1});
  point.setRotation(radar.rotation());
  point.setActive(true);
}

void followOnRadar(engine::SceneObject& point, const engine::SceneObject& radar, engine::Vec3 at) {
  point.setLocalPosition({kRadarScale * at.x, kRadarScale * at.z, point.localPosition().z});
  point.lookAt(radar.position());
}

}  // namespace torreta::bombs
