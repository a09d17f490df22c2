// The player's shell.

#include "turret/Bala.h"

#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

using engine::SceneObject;

// The volume setting is read once per shell, so a change reaches shells that start later, not
// those already flying.
void Bala::onStart() {
  scrComun = &requireComponent<Match>(*this, names::kComunJuego);
  if (!explosion) return;
  if (auto* sonido = explosion->get<engine::AudioSource>())
    sonido->setVolume(settings().getFloat(keys::kAudioTorreExplota));
}

void Bala::onUpdate() {
  // Scaled by frame time to keep the speed independent of frame rate: at 1/60 s a step is about
  // 1.67 units.
  object().translateAhead(kSpeed * time().deltaTime());
}

// Handles trigger volumes; solid bodies arrive in onCollisionEnter. The boundary ends the shell
// without points, and other tags leave it flying.
void Bala::onTriggerEnter(engine::Collider& other) {
  const SceneObject& volumen = other.object();
  if (volumen.hasTag(tags::kLimiteAvion)) {
    object().remove();
  } else if (volumen.hasTag(tags::kEnemigo10)) {
    // Must come before remove(), which would otherwise take the attached effect away with the
    // shell.
    explodeHere();
    scrComun->SumaPuntos();
    object().remove();
  }
}

void Bala::onCollisionEnter(const engine::Collision& collision) {
  SceneObject& tocado = *collision.other;
  if (tocado.hasTag(tags::kTeclado)) {
    // The sequence is started on the controller, not on the shell, and receives the key's name,
    // its object and the contact point.
    scrComun->startSequence(scrComun->Teclado(tocado.name(), &tocado, collision.point));
    if (explosion) explosion->setActive(true);
  } else if (tocado.hasTag(tags::kLimiteAvion)) {
    object().remove();
  } else if (tocado.hasTag(tags::kEnemigo)) {
    explodeHere();
    scrComun->SumaPuntos();
    object().remove();
  }
}

// The hit effect stays where the shell ended, so it outlives the shell.
void Bala::explodeHere() {
  // A shell without an effect still scores and is removed by its caller.
  if (!explosion) return;
  explosion->setParentKeepWorld(nullptr);
  explosion->setActive(true);
}

}  // namespace torreta
