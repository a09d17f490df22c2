#include "enemies/BarraAvion.h"

#include "game/SceneContract.h"

namespace torreta {

void BarraAvion::onStart() {
  if (energia) energia->object().setActive(false);
  target_ = find(names::kMainCamera.name);
}

void BarraAvion::onUpdate() {
  if (!target_) return;
  const engine::Vec3 toCamera = target_->position() - object().position();
  if (glm::dot(toCamera, toCamera) > 0) object().setRotation(engine::lookRotation(toCamera));
}

void BarraAvion::BarraEnergia(float valor) {
  if (!energia) return;
  if (!energia->object().activeSelf()) energia->object().setActive(true);
  energia->setValue(valor);
}

}  // namespace torreta
