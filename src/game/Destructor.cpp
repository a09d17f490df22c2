/*
 * Carries its object from height -31 to 380 in about two seconds: 411 units at 200 per second.
 */
#include "game/Destructor.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace torreta {

void Destructor::onStart() {
  object().setPosition(kInicio);
}

void Destructor::onUpdate() {
  object().homeIn(kDestino, kVelocidad * time().deltaTime());
}

}  // namespace torreta
