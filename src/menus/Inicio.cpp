/*
 * Runs the main menu: the start readies volumes, sky, livery and the continue button, and the
 * update turns the propeller and the pivot. The three actions share Accionar, which goes by the
 * advertising state in the settings: a press at kIdle only requests an advertisement, while a
 * press at kShown breaks the plane up and starts the timed scene load. This class never writes
 * kShown itself; it relies on the settings store to bring it that state.
 */
#include "menus/Inicio.h"

#include <cstddef>
#include <string>

#include "base/GameRules.h"
#include "base/MasterVolume.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

engine::Ref<Inicio> Inicio::instancia;

namespace {

enum Publicidad { kIdle = 0, kRequested = 1, kShown = 2, kActed = 3 };

constexpr float kPropellerSpeed = 1000;  // degrees per second
// The menu's sky is one of the five drawn in kSkyDraw; the first kFirstLiveryUpTo + 1 skies
// dress the plane in its first livery, the others in its second.
constexpr rules::Range kSkyDraw{0, 4};
constexpr int kFirstLiveryUpTo = 2;
constexpr float kLoadDelay = 5;  // seconds from the plane's break-up to the scene load

}  // namespace

void Inicio::onStart() {
  // While the audio options have never been opened; the marker itself is left alone.
  if (!stored::audioOptionsOpened(settings())) stored::writeFirstRunVolumes(settings(), false);
  // Read after the first-run seeding, so that whatever it wrote already counts.
  audio().setMasterVolume(audibleMasterVolume(settings()));
  if (auto* motor = avion->get<engine::AudioSource>())
    motor->setVolume(settings().getFloat(keys::kAudioAvionMotor));
  instancia = this;
  publicidad = 0;

  const int r = random().range(kSkyDraw.min, kSkyDraw.max);
  // One draw picks both, so a given sky comes with a fixed livery: 2 still gives the first, 3
  // gives the second.
  matAvion->mainTexture = textureAvion[r <= kFirstLiveryUpTo ? 0 : 1];
  imgEntorno->material = matEntorno[static_cast<std::size_t>(r)];

  settings().setInt(keys::kSaveContinua, 0);
  const int nivel = stored::read(settings(), stored::kNivel);
  if (nivel >= 1) {
    btnContinua->interactable = true;
    // The stored level counts from 0: a stored 3 is shown as level 4, and a stored 0 leaves the
    // button as it was built.
    textNivel->text = "LEVEL : " + std::to_string(nivel + 1);
  }
}

void Inicio::onUpdate() {
  const float dt = time().deltaTime();
  elice->rotate({0, 0, kPropellerSpeed * dt});
  // At the default speed of -10 a full circle takes 36 seconds.
  object().rotate({0, static_cast<float>(speed) * dt, 0}, engine::Space::World);
}

void Inicio::NewGame() {
  Accionar(Accion::NewGame);
}

void Inicio::Practicas() {
  Accionar(Accion::Practicas);
}

void Inicio::ContinueGame() {
  Accionar(Accion::ContinueGame);
}

void Inicio::RegresaDePublicidad() {
  engine().loadScene(kSceneMenu);
}

void Inicio::Accionar(Accion accion) {
  const int estado = stored::readOrReset(settings(), stored::kPublicidad);
  if (estado == kShown) {
    // This flag tells a continued game from a new one, since both set selecJuego to 2 and load the
    // same scene.
    if (accion == Accion::ContinueGame) settings().setInt(keys::kSaveContinua, 1);
    AvionDestrulle();
    selecJuego = accion == Accion::Practicas ? 1 : 2;
    startSequence(Retardo());
    settings().setInt(keys::kPublicidad, kActed);
  } else if (estado == kIdle) {
    // The chosen action is not remembered: once the advertisement has been shown, the button
    // pressed then decides, even if it is a different one.
    const std::size_t frame = accion == Accion::NewGame ? 0 : accion == Accion::Practicas ? 1 : 2;
    if (frame < marco.size() && marco[frame]) marco[frame]->setEnabled(true);
    publicidad = 1;
    settings().setInt(keys::kPublicidad, kRequested);
  }
  // 1 or 3: the ad controller is still moving the handshake on; the press does nothing.
}

void Inicio::AvionDestrulle() {
  canvasMenu->setEnabled(false);
  speed = 0;
  if (auto* motor = avion->get<engine::AudioSource>()) motor->stop();
  engine::SceneObject* alaDer = avion->findChild(menuPlaneParts::kAlaDer);
  engine::SceneObject* alaIzq = avion->findChild(menuPlaneParts::kAlaIzq);
  engine::SceneObject* centro = avion->findChild(menuPlaneParts::kCentro);
  engine::SceneObject* explosion = avion->findChild(menuPlaneParts::kExplosion);
  explosion->setActive(true);
  if (auto* sound = explosion->get<engine::AudioSource>())
    sound->setVolume(settings().getFloat(keys::kAudioTorreExplota));
  // Clearing the kinematic flag lets the physics move the pieces; children without a body are
  // skipped.
  for (engine::SceneObject* ala : {alaDer, alaIzq, centro})
    for (std::size_t i = 0; i < ala->childCount(); ++i)
      if (auto* body = ala->child(i)->get<engine::RigidBody>()) body->setKinematic(false);
}

engine::Sequence Inicio::Retardo() {
  publicidad = 0;
  co_await engine::wait(kLoadDelay);
  // Accionar sets selecJuego before starting this sequence; a value other than 1 or 2 would load
  // nothing.
  if (selecJuego == 2) {
    engine().loadScene(kSceneGame);
  } else if (selecJuego == 1) {
    engine().loadScene(kScenePractice);
  }
}

}  // namespace torreta
