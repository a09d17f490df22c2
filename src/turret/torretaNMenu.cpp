// The pause menu and the buttons that restart or leave a game. The two restart buttons take part
// in the advertising handshake on "Publicidad": 0 asks for an advertisement (1), 2 acts (3).

#include "base/GameRules.h"
#include "base/MasterVolume.h"
#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredInversion.h"
#include "base/StoredValues.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "turret/ControlMenu.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;
namespace {

constexpr float kPanelOnScreenX = 0.0f;

enum Publicidad { kIdle = 0, kRequested = 1, kShown = 2, kActed = 3 };

void placePanel(SceneObject& panel, float x) {
  const engine::Vec3 p = panel.localPosition();
  panel.setLocalPosition({x, p.y, p.z});
}

void setFrame(const std::vector<Ref<engine::Image>>& marco, std::size_t index, bool on) {
  if (index < marco.size() && marco[index]) marco[index]->setEnabled(on);
}

}  // namespace

void torretaN::PausaMenu() {
  RecargarValoresTorreta();
  if (btnPausaOnOff == 0) {
    engine::logInfo("Pausa0");
    placePanel(*fondoPausa, kPanelOnScreenX);
    if (audioSource) {
      audioSource->setLoop(false);
      audioSource->stop();
    }
    if (canonAudio) canonAudio->stop();
    btnPausaOnOff = 1;
  } else if (btnPausaOnOff == 1) {
    engine::logInfo("Pausa1");
    placePanel(*fondoPausa, rules::kPanelFueraX);
    if (audioSource) audioSource->setLoop(true);
    btnPausaOnOff = 0;
  }
  settings().setInt(keys::kPubliOff, 0);
}

void torretaN::playMenuClick() {
  if (!audioSource) return;
  audioSource->clip = audBtnMenu;
  audioSource->setLoop(false);
  audioSource->play();
}

void torretaN::BtnPause() {
  if (scrComun->terminaJuego != 1) return;
  PausaMenu();
  playMenuClick();
}

void torretaN::Atras() {
  PausaMenu();
  mandoGiro = stored::readOrReset(settings(), stored::kMando);
  btnAudioOnOff = stored::readOrReset(settings(), stored::kAudio) != 0 ? 0 : 1;
  audio().setMasterVolume(audibleMasterVolume(settings()));
  playMenuClick();
  startSequence(RetardoAtras());
}

Sequence torretaN::RetardoAtras() {
  btnDisparoOn = 1;
  co_await engine::wait(0.3f);
  btnDisparoOn = 0;
}

// "SaveAudio" 1 means sound off: silence; a stored 0 plays at the player's master volume, as
// when the turret starts. Bound after the controls panel's sound switch, which has stored the
// new value by then.
void torretaN::Audio() {
  audio().setMasterVolume(audibleMasterVolume(settings()));
  btnAudioOnOff = stored::readOrReset(settings(), stored::kAudio);
  startSequence(RetardoAtras());
}

void torretaN::SelecMando() {
  mandoGiro = stored::readOrReset(settings(), stored::kMando);
}

void torretaN::Invertir() {
  invertir = storedInversion(settings());
  direccion = stored::readOrReset(settings(), stored::kMando) != 0 ? invertir : -1;
}

// The tilt calibration itself belongs to the aiming component; this button has nothing to add.
void torretaN::Calibrar() {}

void torretaN::BtnFinJuego() {
  if (scrComun->puntos < scrComun->record) {
    scrComun->ReiniciarJuego();
    return;
  }
  btnFinOnOff = 1;
  if (scrComun->btnFinJuego) scrComun->btnFinJuego->setActive(false);
  object().setEuler({0, 0, 0});
  scrComun->TecladoOn();
}

void torretaN::BtnExit() {
  engine().loadScene(kSceneMenu);
}

void torretaN::ReinicioMenu() {
  const int estado = stored::readOrReset(settings(), stored::kPublicidad);
  if (estado == kShown) {
    // The level goes on in this scene, so the frames are put away here: this button's, and start
    // again's where that was the press that asked for the advertisement.
    setFrame(marco, kMarcoReinicioMenu, false);
    setFrame(marco, kMarcoReinicio, false);
    scrComun->ReiniciarJuego();
    // A scene without a controls panel restarts all the same.
    if (ControlMenu::instancia) ControlMenu::instancia->BotonOpcionesOff();
    settings().setInt(keys::kPublicidad, kActed);
  } else if (estado == kIdle) {
    setFrame(marco, kMarcoReinicioMenu, true);
    settings().setInt(keys::kPublicidad, kRequested);
  }
}

void torretaN::Reinicio() {
  const int estado = stored::readOrReset(settings(), stored::kPublicidad);
  if (estado == kShown) {
    setFrame(marco, kMarcoReinicio, false);
    scrComun->fondoFin->setActive(true);
    startSequence(ReinicioRetardo());
    settings().setInt(keys::kPublicidad, kActed);
  } else if (estado == kIdle) {
    setFrame(marco, kMarcoReinicio, true);
    publicidad = 1;
    settings().setInt(keys::kPublicidad, kRequested);
  }
}

Sequence torretaN::ReinicioRetardo() {
  co_await engine::wait(2.0f);
  engine().loadScene(kSceneGame);
}

void torretaN::Practicas() {
  setFrame(marco, kMarcoSalir, true);
  scrComun->fondoFin->setActive(true);
  if (auto* animador = scrComun->fondoFin->get<engine::Animator>()) animador->speed = 1.5f;
  startSequence(PracticasRetardo());
}

Sequence torretaN::PracticasRetardo() {
  co_await engine::wait(0.6f);
  engine().loadScene(kSceneMenu);
}

}  // namespace torreta
