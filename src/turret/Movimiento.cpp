// The control schemes, the calibration of the tilt's rest reading, the tilt mapping fed each
// frame from the device's accelerometer, and the joystick path of its own.

#include "turret/Movimiento.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredInversion.h"
#include "base/StoredValues.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/AppServices.h"
#include "platform/store/SettingsStore.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;
namespace {

// Tilt scheme.
constexpr float kTiltSpeed = 1.3f;            // degrees per 1/60 s at full rate
constexpr float kReferenceFrameRate = 60.0f;  // the rate the per-frame degrees are given for
constexpr float kTiltSmoothing = 5.0f;        // fraction per second toward the new offset
constexpr float kTiltGain = 0.9f;             // rate per g of offset from the rest reading
constexpr float kTiltDeadZone = 0.04f;        // g; a hand never holds a phone perfectly still
// The limit is tested at the limit's own angle: a test short of it (-0.25 is 28.96 degrees)
// would catch the barrels again on their way down from 30 and hold them there.
constexpr float kTiltElevationMax = 30.0f;
constexpr float kTiltElevationMaxQuatX = -0.2588190f;  // -sin(30 / 2 degrees)
// Joystick scheme and its own path.
constexpr float kJoystickSpeed = 2.0f;
constexpr float kJoystickElevationMaxQuatX = -0.7583296f;  // -sin(98.634 / 2 degrees)
constexpr float kJoystickElevationMax = 98.634f;
constexpr float kIndicatorScale = 100.0f;
// Sounds.
constexpr float kTurningSoundDeadZone = 0.3f;
constexpr float kFollowerSpeed = 0.005f;
constexpr float kFollowerCaughtUp = 0.0005f;

float deadZone(float offset) {
  const float beyond = std::max(0.0f, std::abs(offset) - kTiltDeadZone);
  return std::copysign(beyond, offset);
}

std::string describe(engine::Vec3 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

}  // namespace

Ref<Movimiento> Movimiento::instancia;

void Movimiento::onAwake() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
}

void Movimiento::onStart() {
  instancia = this;
  moviTorreta = false;
  dir = {0, 0, 0};
  initAxis = stored::tiltRest(settings());
  joysticGo = &require(*this, names::kJostick);
  magnitudes = find(names::kMagnitudes.name);
  target = find(names::kTarget.name);
  radarUbicacion = &require(*this, names::kUbicacion);
  altimetro = find(names::kAvion.name);
  canon = &require(*this, names::kCanones);
  if (target) targetRest_ = target->localPosition();
  if (!canonAudio && canon) canonAudio = canon->get<engine::AudioSource>();
  MandoInicio();
}

void Movimiento::useTilt(float tiltAngle) {
  direccion = invertir = storedInversion(settings());
  angulo = tiltAngle;
  speed = kTiltSpeed;
  gyroscopio = true;
  joystick = false;
}

void Movimiento::useJoystick() {
  direccion = -1;
  angulo = 40;
  speed = kJoystickSpeed;
  dir = initAxis = {0, 0, 0};
  canon->setLocalEuler({0, 0, 0});
  gyroscopio = false;
  joystick = true;
}

void Movimiento::MandoInicio() {
  if (stored::readOrReset(settings(), stored::kMando) != 0) {
    useTilt(60);
    engine::logInfo("SaveInvert " + std::to_string(invertir));
  } else {
    useJoystick();
  }
  RecargarSpeedMandos();
}

void Movimiento::CambioMando() {
  engine::logInfo("CambioMando()");
  if (stored::readOrReset(settings(), stored::kMando) != 0) {
    useTilt(90);
    Calibrar();
  } else {
    useJoystick();
    // The follower's goal goes back to where the scene put it, on the cannon.
    if (target) target->setLocalPosition(targetRest_);
  }
  speedBtn = settings().getFloat(keys::kSaveSpeedBtn);
}

void Movimiento::Calibrar() {
  if (stored::readOrReset(settings(), stored::kMando) != 1) return;
  engine::logInfo("Calibrando");
  canon->setLocalEuler({0, 0, 0});
  initAxis = device().acceleration;
  settings().setFloat(keys::kSaveInitAxisX, initAxis.x);
  settings().setFloat(keys::kSaveInitAxisY, initAxis.y);
  settings().setFloat(keys::kSaveInitAxisZ, initAxis.z);
  engine::logInfo("SaveInitAxis " + describe(initAxis));
  dir = {0, 0, 0};
  if (altimetro) altimetro->setLocalPosition({0, 0, 0});
}

void Movimiento::RecargarSpeedMandos() {
  speedBtn = settings().getFloat(keys::kSaveSpeedBtn);
  speedBtnCanon = settings().getFloat(keys::kSaveSpeedBtnCanon);
}

void Movimiento::ScrolPulsar() {
  moviTorreta = true;
}

void Movimiento::ScrolSoltar() {
  moviTorreta = false;
  joysticGo->setLocalPosition({0, 0, 0});
}

void Movimiento::onUpdate() {
  if (joystick && moviTorreta) joystickStep();
  if (!gyroscopio) return;
  // The tilt aims when the turret's joystick would: during a game that is not paused, and in
  // the name entry after it.
  const bool aims = !torretaN::instancia || torretaN::instancia->aimingAllowed();
  if (!aims) return;
  // A reading is never (0, 0, 0) (gravity is always there), so that rest reading means the
  // tilt scheme was chosen where no calibration could run (the main menu's small panel): the
  // first reading becomes the rest, rather than aiming off by a whole g.
  if (initAxis == engine::Vec3(0)) Calibrar();
  MovimientoTarget1(device().acceleration);
}

void Movimiento::MovimientoTarget1(engine::Vec3 valor) {
  dir = engine::lerp(dir, valor - initAxis, kTiltSmoothing * time().deltaTime());
  if (!gyroscopio) return;  // the joystick scheme aims through the joystick paths only
  tiltAim(valor);
}

void Movimiento::tiltAim(engine::Vec3 valor) {
  getAxisH = std::clamp(deadZone(dir.x) * kTiltGain, -1.0f, 1.0f);
  // With "SaveInvert" at 1, tilting the top of the device away from the player (the screen
  // turning up to the sky) raises the barrels; -1 swaps the two senses.
  getAxisV = std::clamp(deadZone(dir.z) * kTiltGain * static_cast<float>(direccion), -1.0f, 1.0f);
  // Degrees per 1/60 s, scaled by the frame time so that the rate holds at any frame rate.
  const float step = speed * time().deltaTime() * kReferenceFrameRate;
  object().rotate({0, getAxisH * step, 0});
  radarUbicacion->rotate({0, 0, -getAxisH * step});
  canon->rotate({getAxisV * step, 0, 0});
  limitTiltElevation();
  turningSound((valor - initAxis).x);
  followerAndElevationSound();
}

// Between level and 30 degrees of elevation; the indicator is placed after the limits, the way
// the turret's joystick places it, since both drive the same indicator.
void Movimiento::limitTiltElevation() {
  if (canon->localRotation().x >= 0) canon->setLocalEuler({0, 0, 0});
  if (canon->localRotation().x <= kTiltElevationMaxQuatX) canon->setLocalEuler({-kTiltElevationMax, 0, 0});
  if (!altimetro) return;
  const engine::Vec3 p = altimetro->localPosition();
  altimetro->setLocalPosition({p.x, kIndicatorScale * canon->localRotation().x, 0});
}

void Movimiento::joystickStep() {
  engine::Vec3 knob = joysticGo->localPosition();
  if (knob.x >= 1)
    knob.x = 1;
  else if (knob.x <= -1)
    knob.x = -1;
  if (knob.y >= 1)
    knob.y = 1;
  else if (knob.y <= 0)
    knob.y = 0;
  movimiento = knob;
  joysticGo->setLocalPosition(knob);

  const float dt = time().deltaTime();
  object().rotate({0, knob.x * dt * speedBtn, 0});
  const float e = object().localEuler().y;
  radarUbicacion->setLocalEuler({0, 0, -(e * dt)});
  canon->rotate({-(knob.y * dt * speedBtnCanon), 0, 0});
  if (altimetro) {
    const engine::Vec3 p = altimetro->localPosition();
    altimetro->setLocalPosition({p.x, canon->localRotation().x * dt * -kIndicatorScale, 0});
  }
  if (canon->localRotation().x >= 0) canon->setLocalEuler({0, 0, 0});
  if (canon->localRotation().x <= kJoystickElevationMaxQuatX)
    canon->setLocalEuler({-kJoystickElevationMax, 0, 0});
  turningSound(knob.x);
  followerAndElevationSound();
}

void Movimiento::turningSound(float x) {
  if (!audioSource) return;
  if (x > -kTurningSoundDeadZone && x < kTurningSoundDeadZone) {
    audioSource->stop();
  } else if (!audioSource->isPlaying()) {
    if (audRota) audioSource->clip = audRota;
    audioSource->play();
  }
}

void Movimiento::followerAndElevationSound() {
  if (!magnitudes || !target) return;
  magnitudes->homeIn(target->position(), kFollowerSpeed * time().deltaTime());
  const float d = glm::distance(magnitudes->position(), target->position());
  if (!canonAudio) return;
  if (d < kFollowerCaughtUp)
    canonAudio->stop();
  else if (!canonAudio->isPlaying())
    canonAudio->play();
}

}  // namespace torreta
