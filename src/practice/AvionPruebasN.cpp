/*
 * Flies a practice target round the world's vertical axis and plays out its break-up when a shell
 * hits. onStart collects the parts and picks direction and speed, which onUpdate then applies each
 * frame. A hit starts Morrir, a sequence that morirOn lets through once.
 */
#include "practice/AvionPruebasN.h"

#include <string_view>

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "enemies/CombatArea.h"
#include "enemies/EnemyKind.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/store/SettingsStore.h"
#include "practice/EscenaPracticasN.h"

namespace torreta {

using engine::Sequence;

namespace {
// Copies of the right-hand template circle the positive way, every other one the negative way.
constexpr std::string_view kCirclesPositive = "AvionPruebaDer(Clone)";
}  // namespace

void AvionPruebasN::onStart() {
  audioSource = object().get<engine::AudioSource>();
  avionCollider = object().get<engine::Collider>();
  cuerpo = object().get<engine::RigidBody>();
  // Read once, so a later change of the setting does not reach a plane already flying.
  if (audioSource) audioSource->setVolume(settings().getFloat(keys::kAudioAvionMotor));
  morirOn = 1;
  scrEscenaPractica = &requireComponent<EscenaPracticasN>(*this, names::kLineaAvionPrueba);
  explosion = object().findChild(bomberParts::kExplosion);
  triger = object().findChild(bomberParts::kTriger);
  lineaPadre = &require(*this, names::kLineaAvionPrueba);
  lineaPosi = &require(*this, names::kLinea);
  // The whole name must match: a renamed template or copy would circle the negative way.
  direccion = object().name() == kCirclesPositive ? 1 : -1;
  // Needs both mounts, so it follows their lookup.
  placeOnCircle();
}

void AvionPruebasN::placeOnCircle() {
  // The qualifier is required: inside the class the bare name finds this member, not the free
  // function.
  speed = torreta::placeOnCircle(object(), lineaPadre.get(), lineaPosi.get(), random());
}

void AvionPruebasN::onUpdate() {
  const float dt = time().deltaTime();
  // At speed 12, direccion -1 and a 0.02 s frame, the turn is -0.24 degrees.
  object().rotateAround({0, 0, 0}, engine::kUp, dt * static_cast<float>(speed * direccion));
  if (elice) elice->rotateAbout(engine::kForward, kPropellerSpeed * dt);
}

void AvionPruebasN::onCollisionEnter(const engine::Collision& collision) {
  if (collision.other && collision.other->hasTag(tags::kBala)) startSequence(Morrir());
}

Sequence AvionPruebasN::Morrir() {
  if (morirOn != 1) co_return;
  // Cleared before the wait below, so a second shell within those five seconds ends at the check
  // above.
  morirOn = 0;
  if (avionEntero) avionEntero->setActive(false);
  if (avionTrozo) avionTrozo->setActive(true);
  if (avionCollider) avionCollider->setEnabled(false);
  if (triger) triger->setActive(false);
  if (audioSource) audioSource->setLoop(false);
  if (humo) humo->setActive(true);
  if (cuerpo) {
    // Must come before the impulses, since a kinematic body does not respond to them.
    cuerpo->setKinematic(false);
    cuerpo->addImpulse(object().forward() * kFallImpulse);
    cuerpo->addTorqueImpulse(object().forward() * kSpinTorque);
  }
  if (explosion) {
    // Tuned first, so that the bang sounds at its own pitch and volume from its first sample.
    if (auto* bang = explosion->get<engine::AudioSource>()) {
      bang->setPitch(enemyKind::explosionPitch(random()));
      bang->setVolume(settings().getFloat(keys::kAudioTorreExplota));
    }
    explosion->setActive(true);
  }
  // Run on the controller, so the replacement's wait does not belong to this plane, which is
  // itself about to be removed.
  if (scrEscenaPractica) scrEscenaPractica->startSequence(scrEscenaPractica->SalenAlMorir());
  co_await engine::wait(kRemoveAfter);
  object().remove();
}

}  // namespace torreta
