#pragma once
// The turret's second aiming component: it sets up the control scheme that "SaveMando" chooses
// (0 on-screen joystick, 1 tilt), takes the accelerometer's rest reading when the player
// calibrates, aims the turret and the cannon from the tilt of the device every frame under the
// tilt scheme, and has a joystick path of its own for scenes that bind the joystick area's
// press and release to it (`ScrolPulsar`, `ScrolSoltar`). At most one exists (`instancia`).

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace torreta {

class Movimiento : public engine::Component {
 public:
  static engine::Ref<Movimiento> instancia;

  engine::Ref<engine::SceneObject> joysticGo;       // "jostick"
  engine::Ref<engine::SceneObject> magnitudes;      // "Magnitudes", the follower of the elevation sound
  engine::Ref<engine::SceneObject> target;          // "Target", the follower's goal
  engine::Ref<engine::SceneObject> radarUbicacion;  // "Ubicacion"
  engine::Ref<engine::SceneObject> altimetro;       // "Avion", the elevation indicator
  engine::Ref<engine::SceneObject> canon;           // "cañones"
  int direccion = -1;                               // tilt sense: "SaveInvert" under the tilt scheme, else -1
  int invertir = 1;
  float speedBtn = 0.5f;       // turret factor, "SaveSpeedBtn"
  float speedBtnCanon = 0.5f;  // cannon factor, "SaveSpeedBtnCanon"
  float angulo = 40;           // not read
  float speed = 2;             // degrees per 1/60 s at full rate of the tilt mapping
  engine::Vec3 movimiento{0, 0, 0};
  engine::Vec3 dir{0, 0, 0};       // smoothed tilt offset from the rest reading
  engine::Vec3 initAxis{0, 0, 0};  // the rest reading, in g
  float getAxisH = 0;              // -1..1, turning rate
  float getAxisV = 0;              // -1..1, elevation rate
  bool gyroscopio = false;         // the tilt mapping runs each frame
  bool joystick = true;            // the joystick path runs while the joystick is held
  bool moviTorreta = false;

  // The turret's turning clip. The turret's audio source also plays the menu clicks, so the
  // turning sound puts this clip back before it starts.
  engine::AudioClipRef audRota;
  engine::Ref<engine::AudioSource> audioSource;  // this object's source (turning sound)
  engine::Ref<engine::AudioSource> canonAudio;   // the cannon's source (elevation motor)

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;

  void MandoInicio();
  void CambioMando();
  void Calibrar();
  void RecargarSpeedMandos();
  void ScrolPulsar();
  void ScrolSoltar();
  // One step of the tilt mapping for an accelerometer reading `valor` (in g, the units of the
  // rest reading). Under the tilt scheme the component feeds it every frame while the turret
  // may aim.
  void MovimientoTarget1(engine::Vec3 valor);

 private:
  // The fields each control scheme sets when it is chosen.
  void useTilt(float tiltAngle);
  void useJoystick();
  void joystickStep();
  void tiltAim(engine::Vec3 valor);
  void limitTiltElevation();
  void turningSound(float x);
  void followerAndElevationSound();
  engine::Vec3 targetRest_{0, 0, 0};
};

}  // namespace torreta
