#include "enemies/BalaEnemiga.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace torreta {

void BalaEnemiga::onFixedUpdate() {
  object().translateAhead(kSpeed * time().fixedDeltaTime());
}

void BalaEnemiga::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& hit = other.object();
  if (hit.hasTag("muro") || hit.hasTag("bala") || hit.hasTag("limiteAvion")) object().remove();
}

void BalaEnemiga::onTriggerExit(engine::Collider& other) {
  if (other.object().hasTag("torreta")) object().remove();
}

}  // namespace torreta
