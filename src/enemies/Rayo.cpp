/*
 * Turns the sensor's trigger contacts into orders for the parent plane by writing the plane's
 * state fields directly. onStart looks the plane up once, and without an Enemigo on the parent
 * each contact is ignored. A boundary contact acts in two stages: a return state and turn speed at
 * once, then a second turn speed from the timed sequence Retardo.
 */
#include "enemies/Rayo.h"

#include "base/GameRules.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "enemies/AnimacionesN.h"
#include "enemies/Bomba.h"
#include "enemies/Enemigo.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

using engine::SceneObject;
using engine::Sequence;

namespace {
// Over the bomb-release ring a plane drops its bomb when a draw in kReleaseDraw comes up
// kReleaseOn: one chance in ten each time it enters.
constexpr rules::Range kReleaseDraw{0, 9};
constexpr int kReleaseOn = 5;
}  // namespace

void Rayo::onStart() {
  limiteOnOff = 1;
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
  if (SceneObject* plane = object().parent()) {
    scrEnemigo_ = plane->get<Enemigo>();
    scrAnimacion_ = plane->get<AnimacionesN>();
  }
}

void Rayo::onTriggerEnter(engine::Collider& other) {
  if (!scrEnemigo_) return;
  const SceneObject& volume = other.object();
  if (volume.name() == names::kCentroTorre.name) attackRun();
  if (volume.name() == names::kSueltaBomba.name && scrBomba &&
      random().range(kReleaseDraw.min, kReleaseDraw.max) == kReleaseOn)
    scrBomba->Soltar();
  // A plane whose para is not zero ignores the boundary, so it gets no return state.
  if (volume.hasTag(tags::kLimiteAvion) && scrEnemigo_->para == 0) boundary();
}

void Rayo::attackRun() {
  // The state is set before the sound is checked, so a plane without an audio source still
  // attacks.
  scrEnemigo_->inteligencia = Enemigo::kAtaque;
  if (!audioSource) return;
  audioSource->setVolume(settings().getFloat(keys::kAudioBalaEnemigo));
  // A sound still playing is left to run on instead of starting over.
  if (!audioSource->isPlaying()) audioSource->play();
}

// The return state comes from the manoeuvre of the latest break-away (or the template's value).
void Rayo::boundary() {
  Enemigo& plane = *scrEnemigo_;
  if (plane.aleatorio <= Enemigo::kGiroDerecha) {
    plane.inteligencia = Enemigo::kRegreso;
    plane.playClip("derecha");
  } else if (plane.aleatorio == Enemigo::kLoop) {
    plane.inteligencia = Enemigo::kRegresoLoop;
    plane.playClip("derecha");
  } else if (plane.aleatorio == Enemigo::kGiroIzquierda) {
    plane.inteligencia = Enemigo::kRegresoGiro;
  }
  plane.spidGiro = Enemigo::kSpidTrasLimite;
  plane.disparoOnOff = 1;
  startSequence(Retardo());
}

Sequence Rayo::Retardo() {
  co_await engine::wait(kHomingDelay);
  if (!scrEnemigo_) co_return;
  Enemigo& plane = *scrEnemigo_;
  plane.spidGiro = Enemigo::kSpidPersigue;
  // Undoes the right bank that boundary played; a plane with aleatorio above kLoop gets no
  // levelling clip.
  if (plane.aleatorio <= Enemigo::kLoop) plane.playClip("dereCentro");
  plane.pausaInteli = Enemigo::kEscapeEmpieza;
}

}  // namespace torreta
