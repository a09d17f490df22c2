/*
 * Links the sliders, the settings store and the sounds. onStart fills the sliders from the store.
 * A press goes through CargarClip to CargarAudio and plays a sample, and movement reaches
 * VolumenTest or AudioTotal, which change what is heard but store nothing. A release runs a save
 * handler, whose guardar writes the value and calls CargarValores to apply the stored volumes.
 */
#include "menus/AudioOpciones.h"

#include <string>

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AppServices.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

using engine::Ref;

namespace {

void setVolumeIfPresent(const Ref<engine::AudioSource>& source, float volume) {
  if (source) source->setVolume(volume);
}

// The sound switch of the controls options silences everything, whatever the volume.
float audible(engine::SettingsStore& store, float masterVolume) {
  // A stored 1 means silenced. Only the master volume is forced to 0, so the single volumes keep
  // their stored values.
  return stored::read(store, stored::kAudio) == 1 ? 0.0f : masterVolume;
}

void setTextIfPresent(const Ref<engine::Text>& label, const char* text) {
  if (label) label->text = text;
}

}  // namespace

void AudioOpciones::onStart() {
  Idioma();
  audMi = object().get<engine::AudioSource>();
  // The first-run volumes have to be in the store before loadSliders reads it.
  if (!stored::audioOptionsOpened(settings())) stored::writeFirstRunVolumes(settings(), true);
  loadSliders();
  // The scenes with the turret have sounds of their own to bring in line with the store.
  const std::string& escena = scene().name();
  if (escena == kSceneGame || escena == kScenePractice) CargarValores();
}

void AudioOpciones::onEnable() {
  // The backdrop is not a child of the panel, so it has to be switched along with it here and in
  // onDisable.
  if (velo) velo->setActive(true);
}

void AudioOpciones::onDisable() {
  if (velo) velo->setActive(false);
}

void AudioOpciones::loadSliders() {
  // Pairs each slider with its key. The pairs must match those of the save handlers below, or a
  // slider would come back showing another sound's volume.
  const std::pair<const Ref<engine::Slider>*, const char*> sliders[] = {
      {&torreta, keys::kAudioTorreta},
      {&canon, keys::kAudioCanon},
      {&canonBalas, keys::kAudioBalaCanon},
      {&enemigoBalas, keys::kAudioBalaEnemigo},
      {&torreImpactoBalas, keys::kAudioTorreImpacto},
      {&torreImpactoExplota, keys::kAudioTorreExplota},
      {&bombaCae, keys::kAudioBombaCae},
      {&avionMotor, keys::kAudioAvionMotor},
      {&audTotal, keys::kAudioTotal},
      {&audRadar, keys::kAudioRadar},
  };
  for (const auto& [slider, key] : sliders)
    if (*slider) (*slider)->setValue(settings().getFloat(key));
  if (barraVolumen) barraVolumen->fillAmount = settings().getFloat(keys::kAudioTotal);
}

void AudioOpciones::Idioma() {
  if (app().systemLanguage() == "Spanish") return;
  setTextIfPresent(texSpeTorreta, "TURRET TURN");
  setTextIfPresent(texSpeCanon, "GIRO CAÑON");
  setTextIfPresent(texDisparoCanon, "CANNON SHOT");
  setTextIfPresent(texDisparoEnemigo, "ENEMY SHOT");
  setTextIfPresent(texExplosiones, "EXPLOSIONS");
  setTextIfPresent(texOmpactoTorreta, "TOWER IMPACT");
  setTextIfPresent(texBombaCae, "LAUNCH PUMP");
  setTextIfPresent(texAvionMotor, "PLANE ENGINE");
  setTextIfPresent(texRadar, "RADAR AUDIO");
  setTextIfPresent(texTotal, "TOTAL AUDIO");
}

void AudioOpciones::CargarClip(std::string_view cl) {
  if (!audMi) return;
  // All previews share one source, so the raised pitch of the cannon preview has to be undone
  // before another sample plays.
  if (cl != kClCanon) audMi->setPitch(1);
  engine::AudioClipRef clip;
  if (cl == kClTorreta) {
    clip = cliTorreta;
  } else if (cl == kClCanon) {
    audMi->setPitch(kCannonPreviewPitch);
    clip = cliCanon;
  } else if (cl == kClTuboIzq) {
    clip = cliTuboIzq;
  } else if (cl == kClTuboDer) {
    clip = cliTuboDer;
  } else if (cl == kClEnemigoBalas) {
    clip = cliEnemigoBalas;
  } else if (cl == kClImpacto) {
    // Successive impact previews alternate between the two samples, the first one first.
    clip = cambioClip == 1 ? cliImpactoBalas1 : cliImpactoBalas;
    cambioClip = cambioClip == 1 ? 0 : 1;
  } else if (cl == kClTorreExplota) {
    clip = cliImpactoExplota;
  } else if (cl == kClBombaCae) {
    clip = clibombaCae;
  } else if (cl == kClAvionMotor) {
    clip = cliAvionMotor;
  } else if (cl == kClTotal) {
    clip = cliAudTotal;
  } else if (cl == kClRadar) {
    clip = cliRadar;
  } else {
    return;  // not a preview of this panel: nothing plays
  }
  CargarAudio(clip);
}

void AudioOpciones::CargarAudio(const engine::AudioClipRef& clip) {
  if (!audMi) return;
  // The clip stays on the source after it has played; VolumenTest looks at it to tell whether the
  // master preview is loaded.
  audMi->clip = clip;
  audMi->play();
}

// With the master preview loaded the master slider drives the preview through AudioTotal.
void AudioOpciones::VolumenTest(const engine::Slider& valor) {
  if (audMi && audMi->clip != cliAudTotal) audMi->setVolume(valor.value());
}

// Follows the master slider while it moves; nothing is stored until its save handler runs.
void AudioOpciones::AudioTotal() {
  engine::logInfo("audTotal.value");
  // Needs audTotal to be set; the bar and the preview source are optional.
  const float valor = audTotal->value();
  // The sound switch still counts during the drag: while it silences the game, the bar moves but
  // the master volume stays 0.
  audio().setMasterVolume(audible(settings(), valor));
  if (barraVolumen) barraVolumen->fillAmount = valor;
  if (audMi) audMi->setVolume(valor);
}

// The slider must be set. The value is written first because CargarValores takes its volumes from
// the store, not from the sliders; it applies the whole set, not just the one that changed.
void AudioOpciones::guardar(const Ref<engine::Slider>& slider, const char* key) {
  settings().setFloat(key, slider->value());
  CargarValores();
}

void AudioOpciones::AudTorretaGiro() {
  guardar(torreta, keys::kAudioTorreta);
}
void AudioOpciones::AudCanonGiro() {
  guardar(canon, keys::kAudioCanon);
}
void AudioOpciones::AudCanonBalas() {
  guardar(canonBalas, keys::kAudioBalaCanon);
}
void AudioOpciones::AudBalasEnemigo() {
  guardar(enemigoBalas, keys::kAudioBalaEnemigo);
}
void AudioOpciones::AudBaTorretaImpacto() {
  guardar(torreImpactoBalas, keys::kAudioTorreImpacto);
}
void AudioOpciones::AudTorretaExplota() {
  guardar(torreImpactoExplota, keys::kAudioTorreExplota);
}
void AudioOpciones::AudBombaCae() {
  guardar(bombaCae, keys::kAudioBombaCae);
}
void AudioOpciones::AudAvionMotor() {
  guardar(avionMotor, keys::kAudioAvionMotor);
}
void AudioOpciones::AudRadar() {
  guardar(audRadar, keys::kAudioRadar);
}
// The master volume is saved the same way; CargarValores then sets it again from the store,
// through the sound switch.
void AudioOpciones::AudTotalGuardar() {
  guardar(audTotal, keys::kAudioTotal);
}

// Enemy gunfire, falling bombs and the radar are read by their players each time they sound.
void AudioOpciones::CargarValores() {
  // This is what ends the preview when a slider is released.
  if (audMi) audMi->stop();
  engine::SettingsStore& store = settings();
  setVolumeIfPresent(torretaMueveVolumen, store.getFloat(keys::kAudioTorreta));
  setVolumeIfPresent(canonMueveVolumen, store.getFloat(keys::kAudioCanon));
  // Both cannon sources follow the one cannon shot key.
  setVolumeIfPresent(canonDisparaVolumen1, store.getFloat(keys::kAudioBalaCanon));
  setVolumeIfPresent(canonDisparaVolumen2, store.getFloat(keys::kAudioBalaCanon));
  setVolumeIfPresent(torreImpactoVolumen, store.getFloat(keys::kAudioTorreImpacto));
  setVolumeIfPresent(torreExpoltaVolumen, store.getFloat(keys::kAudioTorreExplota));
  audio().setMasterVolume(audible(store, store.getFloat(keys::kAudioTotal)));
  // The planes in the air, and in the practice range its targets, whose engines sound the same.
  const float motor = store.getFloat(keys::kAudioAvionMotor);
  // Reaches the planes that exist at this moment; a plane without a sound source is passed over.
  for (const char* tag : {tags::kEnemigo, tags::kAvionPrueba})
    for (engine::SceneObject* avion : scene().findAllWithTag(tag))
      if (auto* sonido = avion->get<engine::AudioSource>()) sonido->setVolume(motor);
}

void AudioOpciones::AtrasMenu() {
  // Deactivating the object also leads to onDisable, which takes the backdrop away.
  object().setActive(false);
}

}  // namespace torreta
