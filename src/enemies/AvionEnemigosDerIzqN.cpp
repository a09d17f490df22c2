/*
 * Runs one side bomber from placement to removal. onStart finds its scene objects, takes a place
 * and speed and schedules the first bomb; each release schedules the next while life remains, so
 * one bomb timer is pending at a time. onUpdate circles the plane and mirrors its ground position
 * onto the radar point. Shell collisions drain life until the destruction swaps the whole model
 * for the broken one and starts the delayed count and removal. The cleanup sweep instead removes
 * the bomber at once.
 */
#include "enemies/AvionEnemigosDerIzqN.h"

#include <string>

#include "base/GameRules.h"
#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "enemies/BarraAvion.h"
#include "enemies/CombatArea.h"
#include "enemies/EnemyKind.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::SceneObject;
using engine::Sequence;

namespace {
constexpr const char* kInstanciaBomba = "InstanciaBomba";
constexpr engine::Vec3 kUp{0, 1, 0};
constexpr engine::Vec3 kCentre{0, 0, 0};
constexpr rules::Range kBombIntervalSeconds{10, 19};  // between a side bomber's bombs
}  // namespace

void AvionEnemigosDerIzqN::onStart() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
  if (!cuerpo) cuerpo = object().get<engine::RigidBody>();
  if (humo) humo->setActive(false);
  if (audioSource) audioSource->setVolume(settings().getFloat(keys::kAudioAvionMotor));
  morirOn = 1;
  vida = 1.0f;
  lookUpReferences();
  // Reparenting keeps the local values the point had under its old parent, so position, scale and
  // rotation are then set afresh to sit flat on the radar.
  if (puntoRojo && puntoRojoPadre) {
    puntoRojo->setParentKeepLocal(puntoRojoPadre.get());
    puntoRojo->setLocalPosition({0, 0, 0});
    puntoRojo->setLocalScale({1, 1, 1});
    puntoRojo->setRotation(puntoRojoPadre->rotation());
  }
  // The whole name has to match, "(Clone)" included; a renamed right-hand copy would circle the
  // other way.
  direccion = object().name() == kRightHandCopy ? 1 : -1;
  // Needs the line references looked up above, and has to come before the radar point is placed
  // from the position it sets.
  takePosition();
  // The point goes where the bomber is at once: it never shows, nor meets the sweep, at the centre.
  if (puntoRojo) {
    const engine::Vec3 at = object().position();
    // World x becomes local x and world z becomes local y: a bomber at x 100, z -50 shows at (160,
    // -80).
    puntoRojo->setLocalPosition({kRadarScale * at.x, kRadarScale * at.z, 0});
  }
  SoltarOtraBomba();
}

void AvionEnemigosDerIzqN::lookUpReferences() {
  if (SceneObject* comun = find(names::kComunJuego.name)) scrComunJuego = comun->get<Match>();
  explosion = object().findChild(bomberParts::kExplosion);
  triger = object().findChild(bomberParts::kTriger);
  lineaPadre = find(names::kLineaAvionPrueba.name);
  lineaPosi = find(names::kLinea.name);
  puntoRojoPadre = find(names::kPuntosRadarPadre.name);
}

void AvionEnemigosDerIzqN::takePosition() {
  speed = placeOnCircle(object(), lineaPadre.get(), lineaPosi.get(), random());
}

void AvionEnemigosDerIzqN::onUpdate() {
  const float dt = time().deltaTime();
  // At speed 12 and direccion -1, a 0.02 s frame turns the bomber by -0.24 degrees. The axis is
  // vertical through the centre, so height and distance from it do not change here.
  object().rotateAround(kCentre, kUp, static_cast<float>(speed * direccion) * dt);
  if (elice) elice->rotate({0, 0, kPropellerSpeed * dt});
  if (puntoRojo) {
    const engine::Vec3 at = object().position();
    puntoRojo->setLocalPosition({kRadarScale * at.x, kRadarScale * at.z, 0});
  }
}

void AvionEnemigosDerIzqN::SoltarOtraBomba() {
  aleTime = static_cast<float>(random().range(kBombIntervalSeconds.min, kBombIntervalSeconds.max));
  // The name is the handle by which shellHit cancels the pending release.
  invoke(kInstanciaBomba, aleTime, [this] { InstanciaBomba(); });
}

void AvionEnemigosDerIzqN::InstanciaBomba() {
  if (insBomba && armaBomba) {
    SceneObject& bomba = scene().instantiate(insBomba);
    bomba.setPosition(armaBomba->position());
  }
  // Reached even if the template or the release point is absent, so the schedule goes on without a
  // bomb being made.
  if (vida > 0) SoltarOtraBomba();
}

void AvionEnemigosDerIzqN::onCollisionEnter(const engine::Collision& collision) {
  if (collision.other && collision.other->hasTag(tags::kBala)) shellHit();
}

void AvionEnemigosDerIzqN::shellHit() {
  // Steps of 0.25 are exact in a float: life runs 1, 0.75, 0.5, 0.25, 0, so the equality test for
  // the smoke is met at the second shell.
  vida -= kHitLife;
  if (vida == 0.5f && humo) humo->setActive(true);
  if (scrBarraEner) scrBarraEner->BarraEnergia(vida);
  if (scrComunJuego) scrComunJuego->SumaPuntos();
  if (vida > 0) return;
  // Has to follow BarraEnergia, which would show a hidden bar again.
  if (scrBarraEner && scrBarraEner->energia) scrBarraEner->energia->object().setActive(false);
  removeRadarPoint();
  // InstanciaBomba tests life after releasing, so a timer left pending would drop one more bomb
  // from the wreck.
  cancelInvoke(kInstanciaBomba);
  Morrir();
}

void AvionEnemigosDerIzqN::Morrir() {
  // A hit after the fourth would arrive here again with life below zero; the flag keeps the tally,
  // the impulses and the sequence from being repeated.
  if (morirOn != 1) return;
  morirOn = 0;
  if (scrComunJuego) ++scrComunJuego->tally.sideBombers;
  enemyKind::showDowned(scrComunJuego.get());
  if (avionEntero) avionEntero->setActive(false);
  if (avionTrozo) avionTrozo->setActive(true);
  if (colisionador) colisionador->setEnabled(false);
  if (triger) triger->setActive(false);
  if (audioSource) {
    audioSource->setVolume(settings().getFloat(keys::kAudioAvionMotor));
    audioSource->setLoop(false);
  }
  if (humo) humo->setActive(true);
  if (cuerpo) {
    // A kinematic body does not respond to impulses, so this comes before the two pushes.
    cuerpo->setKinematic(false);
    cuerpo->addImpulse(object().forward() * kFallImpulse);
    cuerpo->addTorqueImpulse(object().forward() * kFallTorque);
  }
  if (explosion) {
    explosion->setActive(true);
    if (auto* bang = explosion->get<engine::AudioSource>())
      bang->setPitch(enemyKind::explosionPitch(random()));
  }
  startSequence(Retardo());
}

Sequence AvionEnemigosDerIzqN::Retardo() {
  co_await engine::wait(kCountDelay);
  enemyKind::countDowned(scrComunJuego.get());
  object().remove();
}

void AvionEnemigosDerIzqN::onTriggerEnter(engine::Collider& other) {
  const SceneObject& volume = other.object();
  if (!enemyKind::isCleanupSweep(volume)) return;
  removeRadarPoint();
  object().remove();
}

// onStart moves the point under the radar's parent, where it would stay behind if the plane alone
// were removed.
void AvionEnemigosDerIzqN::removeRadarPoint() {
  if (puntoRojo) puntoRojo->remove();
}

}  // namespace torreta
