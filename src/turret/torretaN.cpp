// The turret: creation and start, the radar sweep, aiming from the joystick with its limits,
// indicator, follower and sounds, and the cabin explosion when a bomb reaches the cabin.

#include "turret/torretaN.h"

#include "base/GameRules.h"
#include "base/HandAndEye.h"
#include "base/MasterVolume.h"
#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredInversion.h"
#include "base/StoredValues.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/store/SettingsStore.h"
#include "turret/CabinBomb.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;
namespace {

constexpr float kRadarSweepDegreesPerSecond = 100.0f;
constexpr float kElevationMax = 27.692f;
// The limits compare against a quaternion part, not an angle. For a turn about x alone that part
// is the sine of half the angle, and raising the cannon makes it negative. This value and
// kElevationMax describe the same limit, so change them together.
constexpr float kElevationMaxQuatX = -0.2393131f;  // -sin(27.692 / 2 degrees)
constexpr float kFollowerSpeed = 0.005f;
constexpr float kFollowerCaughtUp = 0.0005f;
constexpr float kTurningSoundDeadZone = 0.3f;

// The audio sources may be null, because onAwake only fills them from components it finds.
void stopIfPresent(const Ref<engine::AudioSource>& source) {
  if (source) source->stop();
}

}  // namespace

Ref<torretaN> torretaN::instancia;

void torretaN::onAwake() {
  instancia = this;
  moviTorreta = false;
  if (!stored::joystickSpeedsSet(settings())) stored::writeFirstRunSpeeds(settings());
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
  if (!animator) animator = object().get<engine::Animator>();
  if (!canonAudio && canon) canonAudio = canon->get<engine::AudioSource>();
}

void torretaN::onStart() {
  if (settings().getInt(keys::kAudOptionInicio) == 0) {
    settings().setFirstRun({engine::SettingsStore::Entry::ofFloat(keys::kAudioTorreta, 0.2f),
                            engine::SettingsStore::Entry::ofFloat(keys::kAudioCanon, 0.15f)});
  }
  AudCargarVolumen();

  scrComun = &requireComponent<Match>(*this, names::kComunJuego);
  canvasJoysticGo = find(names::kScrol.name);
  joysticGo = &require(*this, names::kJostick);
  magnitudes = &require(*this, names::kMagnitudes);
  target = &require(*this, names::kTarget);
  radarCanvas = &require(*this, names::kMarca);
  radarUbicacion = &require(*this, names::kUbicacion);
  puntosRadarPadre = find(names::kPuntosRadarPadre.name);

  const engine::Vec3 panel = fondoPausa->localPosition();
  fondoPausa->setLocalPosition({rules::kPanelFueraX, panel.y, panel.z});
  mandoGiro = stored::readOrReset(settings(), stored::kMando);
  audio().setMasterVolume(audibleMasterVolume(settings()));
  posiCanon = canon->localPosition();

  disparoOnOff = 0;
  btnPausaOnOff = 0;
  speed = 1;
  invertir = storedInversion(settings());
  direccion = mandoGiro != 0 ? invertir : -1;
  aceleArmaDerOn = 0;
  aceleArmaIzqOn = 0;
  btnAudioOnOff = 0;
  btnFinOnOff = 0;
  btnDisparoOn = 0;
  RecargarValoresTorreta();
}

// PausaMenu calls this on opening and on closing, so speeds changed during a pause hold once play
// resumes. speedBtn belongs to the cannon and speedBtnTorreta to the turret's turn.
void torretaN::RecargarValoresTorreta() {
  speedBtn = stored::read(settings(), stored::kSpeedBtnCanon);
  speedBtnTorreta = stored::read(settings(), stored::kSpeedBtn);
}

void torretaN::AudCargarVolumen() {
  if (audioSource) audioSource->setVolume(settings().getFloat(keys::kAudioTorreta));
  if (canonAudio) canonAudio->setVolume(settings().getFloat(keys::kAudioCanon));
}

void torretaN::onUpdate() {
  if (scrComun->terminaJuego != 1 || btnPausaOnOff != 0) {
    stopIfPresent(audioSource);
    stopIfPresent(canonAudio);
  } else {
    // Scaling by the frame time makes a full sweep take 360 / 100 = 3.6 seconds at any frame rate.
    radarCanvas->rotate({0, 0, -kRadarSweepDegreesPerSecond * time().deltaTime()});
  }
  // This stands outside the branch above because aiming is also allowed in the name entry, when
  // the game is over. joystickStep makes its own check through aimingAllowed.
  if (moviTorreta) joystickStep();
}

void torretaN::BtnJoistickPulsar() {
  moviTorreta = true;
}

// The sounds have to stop here, because aimingSounds no longer runs once moviTorreta is false.
void torretaN::BtnJoistickSoltar() {
  joysticGo->setLocalPosition({0, 0, 0});
  movimiento = joysticGo->localPosition();
  moviTorreta = false;
  stopIfPresent(canonAudio);
  stopIfPresent(audioSource);
  engine::logInfo("Soltar");
}

// The pause holds the aim in the name-entry mode too: a restart in place leaves `btnFinOnOff`
// at 1 for the rest of the scene, and the pause must still stop the turret in those games.
bool torretaN::aimingAllowed() const {
  return btnPausaOnOff == 0 && (scrComun->terminaJuego == 1 || btnFinOnOff == 1);
}

void torretaN::joystickStep() {
  if (mandoGiro != 0 || !aimingAllowed()) return;

  engine::Vec3 knob = joysticGo->localPosition();
  if (knob.x >= 1)
    knob.x = 1;
  else if (knob.x <= -1)
    knob.x = -1;
  if (knob.y >= 1) knob.y = 1;
  movimiento = knob;
  joysticGo->setLocalPosition(knob);

  const float dt = time().deltaTime();
  const float giro = knob.x * dt * kTurretDegreesPerSecond * speedBtnTorreta;
  object().rotate({0, giro, 0});
  canon->rotate({-(knob.y * dt * kCannonDegreesPerSecond * speedBtn), 0, 0});
  radarUbicacion->rotate({0, 0, -giro});
  limitElevation();
  if (stored::readOrReset(settings(), stored::kAudio) != 0) return;
  aimingSounds(knob.x, knob.y);
}

// The indicator is placed after the limits so that it never shows the overshoot of one frame.
void torretaN::limitElevation() {
  // Level is 0 and raised is negative: 20 degrees up gives -sin(10 degrees), about -0.174, which
  // lies between the limits and is left alone.
  if (canon->localRotation().x >= 0) canon->setLocalEuler({0, 0, 0});
  if (canon->localRotation().x <= kElevationMaxQuatX) canon->setLocalEuler({-kElevationMax, 0, 0});
  if (!altimetro) return;
  const engine::Vec3 p = altimetro->localPosition();
  // The indicator's y runs from 0 at level to about -23.9 at the highest elevation.
  altimetro->setLocalPosition({p.x, 100.0f * canon->localRotation().x, p.z});
}

void torretaN::aimingSounds(float x, float y) {
  magnitudes->homeIn(target->position(), kFollowerSpeed * time().deltaTime());
  const float d = glm::distance(magnitudes->position(), target->position());
  // Inside the dead zone only the sound is held back: at 0.2 the turret still turns, silently.
  // Exactly 0.3 counts as turning.
  if (x > -kTurningSoundDeadZone && x < kTurningSoundDeadZone) {
    stopIfPresent(audioSource);
  } else if (audioSource && !audioSource->isPlaying()) {
    // The clip is set again before playing because playMenuClick puts the menu's click on this
    // same source.
    audioSource->clip = audRota;
    audioSource->play();
  }
  if (!canonAudio) return;
  // Distance decides when the cannon's sound stops, the knob when it starts: only an upward push
  // starts it, and the isPlaying check keeps it from restarting in each frame.
  if (d < kFollowerCaughtUp) {
    canonAudio->stop();
  } else if (!canonAudio->isPlaying() && aceleArmaDerOn == 0 && y > 0) {
    canonAudio->play();
  }
}

void torretaN::onTriggerEnter(engine::Collider& other) {
  SceneObject& llega = other.object();
  if (llega.hasTag(tags::kTrozoAvion)) llega.remove();
  if (llega.hasTag(tags::kBomba) || llega.hasTag(tags::kBomba10) || llega.hasTag(tags::kBombaIzqDer))
    bombaEnCabina(llega);
}

// A bomb that reaches the cabin is removed and blows the cabin up, which costs a life. Once the
// game is over (the name entry may be open) it is only removed: a life lost then would end the
// game a second time.
void torretaN::bombaEnCabina(SceneObject& bomba) {
  if (CabinBomb* b = bomba.get<CabinBomb>()) {
    b->DestruyeBombas();
  } else {
    engine::logWarning("torreta: \"" + bomba.name() + "\" is tagged \"" + bomba.tag() + "\" but is no bomb");
    bomba.remove();
  }
  if (scrComun && scrComun->terminaJuego == 1) startSequence(ExplosionTorreta());
}

Sequence torretaN::ExplosionTorreta() {
  explosion->setActive(true);
  if (auto* sonido = explosion->get<engine::AudioSource>()) {
    sonido->setVolume(settings().getFloat(keys::kAudioTorreExplota));
    sonido->play();
  }
  startSequence(scrComun->RestaVidas());
  // The calm screen keeps the cabin still.
  if (camaraAnima && !handAndEye::read(settings()).calm) camaraAnima->setBool("cabinaExplota", true);
  co_await engine::wait(0.75f);
  if (camaraAnima) camaraAnima->setBool("cabinaExplota", false);
  co_await engine::wait(4.0f);
  explosion->setActive(false);
}

}  // namespace torreta
