/*
 * Flies a plane forward each frame while named animator events decide when it banks and when it
 * comes out of the bank. The two starting events set the animator's integer "avion" to 1 or 2. The
 * two ending events start a sequence that sets it back to 0 and, a second later, turns the plane
 * to the turret.
 */
#include "enemies/AnimacionesN.h"

#include "base/SceneContract.h"
#include "platform/core/Time.h"

namespace torreta {

using engine::Sequence;

void AnimacionesN::onStart() {
  target = find(names::kTorreta.name);
  animacion = object().get<engine::Animator>();
  if (!animacion) return;
  animacion->bindEvent("JiroDerecha", [this] { JiroDerecha(); });
  animacion->bindEvent("JiroIzquierda", [this] { JiroIzquierda(); });
  animacion->bindEvent("JiroDerechaFin", [this] { JiroDerechaFin(); });
  animacion->bindEvent("JiroIzquierdaFin", [this] { JiroIzquierdaFin(); });
}

void AnimacionesN::onUpdate() {
  object().translateAhead(kSpeed * time().deltaTime());
}

void AnimacionesN::JiroDerecha() {
  bank(1);
}
void AnimacionesN::JiroIzquierda() {
  bank(2);
}
void AnimacionesN::JiroDerechaFin() {
  startSequence(idle());
}
void AnimacionesN::JiroIzquierdaFin() {
  startSequence(idle());
}

void AnimacionesN::bank(int side) {
  if (!animacion) return;
  animacion->applyRootMotion = false;
  animacion->setInt("avion", side);
}

Sequence AnimacionesN::idle() {
  if (animacion) {
    animacion->applyRootMotion = true;
    animacion->setInt("avion", 0);
  }
  // The target's position is read after the wait, so the plane faces where the turret is then.
  co_await engine::wait(1.0f);
  if (target) object().lookAt(target->position());
}

}  // namespace torreta
