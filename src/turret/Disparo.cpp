// The cannon's magazine and barrels.

#include "turret/Disparo.h"

#include <string>

#include "base/GameRules.h"
#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsStore.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;
namespace {

// Seconds before the first reloaded shell and between later ones: ten shells take 5 + 9 x 0.2 =
// 6.8 s.
constexpr float kRecargaRetardo = 5.0f;
constexpr float kRecargaPeriodo = 0.2f;
constexpr const char* kRecarga = "RecargaMunicion";

}  // namespace

void Disparo::onStart() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
  if (SceneObject* torreta = find(names::kTorreta.name)) scrTorreta = torreta->get<torretaN>();
  disParoOn1 = 0;
  disParoOn2 = 0;
  municionCount = rules::kCargaInicial;
  sumaBalas = rules::kCargaInicial;
  municionTex = &requireComponent<engine::Text>(*this, names::kTexMunicion);
  MostrarMunicion();
  // A continued game takes the stored count as both magazine and ceiling, so reloading adds
  // nothing until a shot is fired.
  if (stored::read(settings(), stored::kContinua) == 1) {
    municionCount = stored::read(settings(), stored::kMunicion);
    sumaBalas = municionCount;
    MostrarMunicion();
  }
}

void Disparo::MostrarMunicion() {
  if (municionTex) municionTex->text = std::to_string(municionCount);
}

// Each barrel shows its own flash and, after its delay, puts out the other barrel's.
void Disparo::DisparoDeAnimaDer() {
  shoot(direBala, partDisparo1, 0.5f, partDisparo);
}

void Disparo::DisparoDeAnimaIzq() {
  shoot(direBala1, partDisparo, 0.15f, partDisparo1);
}

// Both barrels draw on the same magazine. With one shell left, this call fires it and the count
// drops to 0; the next call only clicks. A nonzero disParoOn1 blocks the shot but not the empty
// click. `muzzle` must be set, since its position and rotation place the shell.
void Disparo::shoot(Ref<SceneObject> muzzle, Ref<SceneObject> flashOn, float flashDelay,
                    Ref<SceneObject> flashOff) {
  const float volumen = settings().getFloat(keys::kAudioBalaCanon);
  if (municionCount <= 0 && audioSource) {
    audioSource->setVolume(volumen);
    audioSource->clip = audBalaOff;
    audioSource->play();
  }
  if (disParoOn1 != 0 || municionCount <= 0) return;
  --municionCount;
  // Counted after the guard, so empty clicks never enter the tally.
  if (scrTorreta && scrTorreta->scrComun) ++scrTorreta->scrComun->tally.shots;
  MostrarMunicion();
  scene().instantiate(bala, muzzle->position(), muzzle->rotation());
  if (auto* sonido = muzzle->get<engine::AudioSource>()) {
    sonido->setVolume(volumen);
    sonido->play();
  }
  if (flashOn) flashOn->setActive(true);
  startSequence(Punta(flashDelay, flashOff));
}

Sequence Disparo::Punta(float delay, Ref<SceneObject> flash) {
  co_await engine::wait(delay);
  if (flash) flash->setActive(false);
}

void Disparo::RetardoRecargaDisparos() {
  invokeRepeating(kRecarga, kRecargaRetardo, kRecargaPeriodo, [this] { RecargaMunicion(); });
}

void Disparo::RetardoCancelaRecargoDisparos() {
  cancelInvokes();
}

// Adds one shell per tick and ends the repetition itself at the ceiling: from 47 with a ceiling of
// 50, three ticks add shells and the fourth cancels. Paused ticks add nothing but keep repeating,
// so reloading picks up again without a new 5 s delay.
void Disparo::RecargaMunicion() {
  if (municionCount >= sumaBalas) {
    cancelInvokes();
    return;
  }
  if (scrTorreta && scrTorreta->btnPausaOnOff != 0) return;
  ++municionCount;
  MostrarMunicion();
}

// Raising count and ceiling by the same amount keeps the number of shells still to reload
// unchanged. Only the ceiling is stored here.
void Disparo::SumaBalas() {
  municionCount += rules::kBalasPorSuministro;
  sumaBalas += rules::kBalasPorSuministro;
  settings().setInt(keys::kSaveSumaBalas, sumaBalas);
  MostrarMunicion();
}

// Sets the ceiling in memory and in the settings together so that they agree; the current count
// and its label stay as they are.
void Disparo::PrimeraCarga() {
  cargaBalaIni = 1;
  settings().setInt(keys::kSavecargaBalaIni, 1);
  sumaBalas = rules::kCargaInicial;
  settings().setInt(keys::kSaveSumaBalas, rules::kCargaInicial);
  engine::logInfo("PrimeraCarga");
}

}  // namespace torreta
