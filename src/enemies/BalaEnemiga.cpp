/*
 * Moves a bullet ahead in fixed physics steps and removes it on entering certain tagged volumes or
 * on leaving the turret's.
 */
#include "enemies/BalaEnemiga.h"

#include "base/SceneContract.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace torreta {

void BalaEnemiga::onFixedUpdate() {
  object().translateAhead(kSpeed * time().fixedDeltaTime());
}

void BalaEnemiga::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& hit = other.object();
  if (hit.hasTag(tags::kMuro) || hit.hasTag(tags::kBala) || hit.hasTag(tags::kLimiteAvion)) object().remove();
}

void BalaEnemiga::onTriggerExit(engine::Collider& other) {
  // Waiting for the exit keeps the bullet present all the way through the turret's volume.
  if (other.object().hasTag(tags::kTorreta)) object().remove();
}

}  // namespace torreta
