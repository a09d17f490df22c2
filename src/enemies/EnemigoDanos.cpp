// Enemigo: hit points, fire at four, the break-up into loose fragments, the count five seconds
// later and the removal. The break-up runs once per plane: a bomb still hanging under a broken
// plane can call RestaVidas again, and a second count would end the level early.

#include <string>

#include "base/GameRules.h"
#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "enemies/BarraAvion.h"
#include "enemies/Bomba.h"
#include "enemies/Enemigo.h"
#include "enemies/EnemyKind.h"
#include "enemies/Rayo.h"
#include "platform/core/Random.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;

namespace {
constexpr float kBarPerHit = 0.125f;
constexpr float kFireAt = 4.0f;
constexpr float kSpinTorque = 100.0f;
constexpr float kWingForce = 300.0f;
constexpr float kFuselageForce = 50.0f;
constexpr float kCountDelay = 5.0f;
// At kFireAt a draw in kBombDropDraw up to kBombDropUpTo drops the bomb: two chances in five.
constexpr rules::Range kBombDropDraw{0, 4};
constexpr int kBombDropUpTo = 1;
}  // namespace

void Enemigo::RestaVidas() {
  if (energiaCoun > 0) {
    energiaCoun -= 1.0f;
    if (energiaCoun == kFireAt) {
      if (fuego) fuego->setActive(true);
      // Two chances in five to drop the bomb, if the plane still has it (dropped or not).
      if (random().range(kBombDropDraw.min, kBombDropDraw.max) <= kBombDropUpTo && scrRayo &&
          scrRayo->scrBomba)
        scrRayo->scrBomba->Soltar();
    }
    energiaBarra -= kBarPerHit;
    if (scrBarraEner) scrBarraEner->BarraEnergia(energiaBarra);
  }
  if (energiaCoun > 0 || brokenUp_) return;
  breakUp();
}

void Enemigo::breakUp() {
  brokenUp_ = true;
  if (scrComunJuego) ++scrComunJuego->tally.planes;
  if (todoTrozos) todoTrozos->setActive(true);
  if (avionEntero) avionEntero->setActive(false);
  if (avionCollider) avionCollider->setActive(false);
  if (scrBarraEner) scrBarraEner->object().setActive(false);
  if (explosion) {
    explosion->setActive(true);
    if (auto* bang = explosion->get<engine::AudioSource>())
      bang->setPitch(enemyKind::explosionPitch(random()));
  }
  removeRadarPoint();
  if (audioSource) {
    audioSource->setLoop(false);
    audioSource->setVolume(settings().getFloat(keys::kAudioAvionMotor));
    audioSource->clip = audCae;
    audioSource->play();
  }
  para = 1;
  if (cuerpo) cuerpo->setKinematic(false);
  if (SceneObject* punta = object().findChild(planeParts::kCubePunta))
    if (auto* body = punta->get<engine::RigidBody>()) body->setKinematic(false);
  const bool spin = alaAoB != 3 && alaAoB != 4 && alaAoB != 5;
  if (spin && cuerpo) cuerpo->addTorqueImpulse(object().forward() * kSpinTorque);
  if (alaAoB >= 3 && alaAoB <= 5) loosen(avionTrozo, kFuselageForce);
  if (alaAoB <= 8) loosen(alaDer, kWingForce);
  if (alaAoB <= 5 || alaAoB == 9) loosen(alaIzq, kWingForce);
  enemyKind::showDowned(scrComunJuego.get());
  startSequence(TodosTrozos());
}

void Enemigo::loosen(Ref<SceneObject> group, float force) {
  if (!group) return;
  for (SceneObject* piece : group->children()) {
    auto* body = piece->get<engine::RigidBody>();
    if (!body) continue;
    body->setKinematic(false);
    body->addImpulse(piece->forward() * force);
  }
}

Sequence Enemigo::TodosTrozos() {
  co_await engine::wait(kCountDelay);
  enemyKind::countDowned(scrComunJuego.get());
  object().remove();
}

void Enemigo::DestruirAvion() {
  removeRadarPoint();
  object().remove();
}

void Enemigo::removeRadarPoint() {
  if (puntoRojo) puntoRojo->remove();
}

}  // namespace torreta
