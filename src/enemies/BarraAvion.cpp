/*
 * Builds a plane's energy bar and keeps it turned to the camera. The builder puts this component
 * on a world-space canvas and hands it a slider on a child object. onStart hides that child, and
 * the first BarraEnergia call brings it back with the new fill.
 */
#include "enemies/BarraAvion.h"

#include "base/SceneContract.h"
#include "content/Parts.h"

namespace torreta {

void BarraAvion::onStart() {
  if (energia) energia->object().setActive(false);
  target_ = find(names::kMainCamera.name);
}

void BarraAvion::onUpdate() {
  if (!target_) return;
  const engine::Vec3 toCamera = target_->position() - object().position();
  // A zero vector gives no direction to face, so a bar exactly at the camera keeps its rotation.
  if (glm::dot(toCamera, toCamera) > 0) object().setRotation(engine::lookRotation(toCamera));
}

void BarraAvion::BarraEnergia(float valor) {
  if (!energia) return;
  if (!energia->object().activeSelf()) energia->object().setActive(true);
  energia->setValue(valor);
}

BarraAvion& buildBarraAvion(engine::SceneObject& root, float height, float scale, engine::Vec2 size) {
  engine::SceneObject& canvasObject = parts::child(root, planeParts::kCanvasAvion, {0, height, 0});
  canvasObject.setLocalScale({scale, scale, scale});
  canvasObject.add<engine::Canvas>().worldSpace = true;
  auto& bar = canvasObject.add<BarraAvion>();
  auto& slider = parts::child(canvasObject, "barra").add<engine::Slider>();
  slider.size = size;
  slider.interactable = false;
  slider.setValue(1.0f);
  bar.energia = &slider;
  return bar;
}

}  // namespace torreta
