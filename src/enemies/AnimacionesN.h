#pragma once
// A plane body flown by its animation controller: it flies forward, and at the end of a
// banking clip (events JiroDerechaFin / JiroIzquierdaFin) it turns to look at the turret.

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace torreta {

class AnimacionesN : public engine::Component {
 public:
  static constexpr float kSpeed = 20.0f;

  engine::Ref<engine::Animator> animacion;
  engine::Ref<engine::SceneObject> target;

  void onStart() override;
  void onUpdate() override;
  void JiroDerecha();
  void JiroIzquierda();
  void JiroDerechaFin();
  void JiroIzquierdaFin();

 private:
  void bank(int side);
  engine::Sequence idle();
};

}  // namespace torreta
