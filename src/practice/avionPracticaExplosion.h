#pragma once
// On the broken model of a practice target: when the model is shown at the break-up, the nose
// joins the body and one of three groups of pieces is thrown apart (the right wing, the left
// wing, or body and both wings); the model removes itself five seconds later.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace torreta {

class avionPracticaExplosion : public engine::Component {
 public:
  static constexpr float kPieceImpulse = 100.0f;  // along each piece's own up
  static constexpr float kRemoveAfter = 5.0f;

  // Each holds pieces (its direct children) on kinematic bodies.
  engine::Ref<engine::SceneObject> alaDer;
  engine::Ref<engine::SceneObject> alaIzq;
  engine::Ref<engine::SceneObject> centro;
  engine::Ref<engine::SceneObject> avionPunta;

  void onStart() override;

 private:
  void release(const engine::Ref<engine::SceneObject>& group);
};

}  // namespace torreta
