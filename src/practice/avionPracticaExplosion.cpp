/*
 * Breaks the shown model apart once, on start: the nose joins the body, a random draw picks which
 * groups fly off, and a timer removes the whole model.
 */
#include "practice/avionPracticaExplosion.h"

#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;

void avionPracticaExplosion::onStart() {
  // Done before the draw, so that release(centro) finds the nose among the direct children it
  // walks.
  if (avionPunta && centro) avionPunta->setParentKeepWorld(centro.get());
  switch (random().range(0, 2)) {
    case 0:
      release(alaDer);
      break;
    case 1:
      release(alaIzq);
      break;
    default:
      release(centro);
      release(alaIzq);
      release(alaDer);
      break;
  }
  // The timer holds a Ref and tests it, since the model may be gone before the delay ends.
  const Ref<SceneObject> self = &object();
  invoke("Destruir", kRemoveAfter, [self] {
    if (self) self->remove();
  });
}

void avionPracticaExplosion::release(const Ref<SceneObject>& group) {
  if (!group) return;
  for (SceneObject* piece : group->children()) {
    auto* body = piece->get<engine::RigidBody>();
    if (!body) continue;
    // A kinematic body ignores impulses, so this has to come before the push.
    body->setKinematic(false);
    body->addImpulse(piece->up() * kPieceImpulse);
  }
}

}  // namespace torreta
