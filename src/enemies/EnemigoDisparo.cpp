// Enemigo: the guns. Inside the band 10..50 from the turret the muzzle fire shows and, unless
// the game is paused or the attack run is over, a cycle fires the right gun and then the left.

#include "enemies/Enemigo.h"
#include "platform/core/Scene.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;

namespace {
constexpr float kRightGunDelay = 0.1f;
constexpr float kLeftGunDelay = 0.2f;

void setActive(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}
}  // namespace

void Enemigo::gunWindow(float distance) {
  const bool inBand = distance > kGunBandNear && distance < kGunBandFar && energiaCoun > 0;
  setActive(balaSimulaIzq, inBand);
  setActive(balaSimulaDer, inBand);
  if (inBand && !paused() && disparoOnOff == 1) startSequence(Disparar());
}

// `balaRetardo` keeps one cycle per plane: a sequence started while one waits ends at once.
Sequence Enemigo::Disparar() {
  if (balaRetardo == 1 || balaRetardo == 3) co_return;
  if (balaRetardo == 0) {
    balaRetardo = 1;
    co_await engine::wait(kRightGunDelay);
    if (dispaDer && bala) scene().instantiate(bala, dispaDer->position(), dispaDer->rotation());
    balaRetardo = 2;
  }
  balaRetardo = 3;
  co_await engine::wait(kLeftGunDelay);
  if (dispaIzq && bala) scene().instantiate(bala, dispaIzq->position(), dispaIzq->rotation());
  balaRetardo = 0;
}

}  // namespace torreta
