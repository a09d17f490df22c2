#pragma once
// The player's turret on "torreta", the only one (`instancia`): aiming from the on-screen
// joystick, the game-wide pause and name-entry flags, the radar sweep, the cabin explosion, the
// fire button and the barrels' animation hooks, and the pause menu and game buttons.
// Split over torretaN.cpp (start, aiming, explosion), torretaNDisparo.cpp (fire button and
// hooks) and torretaNMenu.cpp (pause menu and buttons).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class Match;
class Disparo;

class torretaN : public engine::Component {
 public:
  static engine::Ref<torretaN> instancia;
  // Aiming rates at full joystick deflection, per unit of the speed settings.
  static constexpr float kTurretDegreesPerSecond = 70.0f;
  static constexpr float kCannonDegreesPerSecond = 50.0f;

  engine::Ref<engine::SceneObject> joysticGo;  // "jostick"
  engine::Vec3 movimiento{0, 0, 0};
  engine::Ref<engine::SceneObject> canvasJoysticGo;  // "scrol"
  float rotacion = 0;                                // not used
  float speed = 1;
  float speedBtn = 0.5f;
  float speedBtnTorreta = 0.5f;
  int aceleArmaDerOn = 0;
  int aceleArmaIzqOn = 0;
  engine::Ref<engine::Animator> camaraAnima;
  int disparoOnOff = 0;
  int btnAudioOnOff = 0;
  engine::Ref<engine::SceneObject> canon;
  engine::Ref<engine::SceneObject> radarCanvas;       // "Marca"
  engine::Ref<engine::SceneObject> radarUbicacion;    // "Ubicacion"
  engine::Ref<engine::SceneObject> puntosRadarPadre;  // "PuntosRadarPadre"
  engine::Ref<engine::SceneObject> fondoPausa;
  engine::Ref<engine::SceneObject> explosion;
  int btnDisparoOn = 0;
  engine::Vec3 rotacionTorre{0, 0, 0};  // not used
  engine::Vec3 posiCanon{0, 0, 0};
  int btnCalibreOn = 0;  // not used
  engine::Ref<Match> scrComun;
  engine::Ref<Disparo> scrDisparo;
  int btnPausaOnOff = 0;
  int btnFinOnOff = 0;
  int invertir = 0;
  int direccion = -1;
  engine::AudioClipRef audRota;
  engine::AudioClipRef audBtnMenu;
  std::string escenaNombre;  // not used
  int mandoGiro = 0;
  engine::Ref<engine::SceneObject> altimetro;
  engine::Ref<engine::SceneObject> magnitudes;  // "Magnitudes"
  engine::Ref<engine::SceneObject> target;      // "Target"
  int publicidad = 0;
  // The pause panel's button frames: start again and restart level show theirs from the press
  // that asks for the advertisement until the press that acts; menu shows its own as it leaves.
  enum Marco : std::size_t { kMarcoReinicio = 0, kMarcoSalir = 1, kMarcoReinicioMenu = 2 };
  std::vector<engine::Ref<engine::Image>> marco;
  bool moviTorreta = false;

  // The turret's own audio source and animator (firing animation), and the cannon's source.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> canonAudio;

  // Engine hooks.
  void onAwake() override;
  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // Aiming and settings.
  void RecargarValoresTorreta();
  void AudCargarVolumen();
  void BtnJoistickPulsar();
  void BtnJoistickSoltar();
  engine::Sequence ExplosionTorreta();
  // Whether the turret may be aimed now: during a game that is not paused, and in the name
  // entry after a game. The joystick here and the tilt of `Movimiento` both ask.
  bool aimingAllowed() const;

  // Fire button and barrel hooks.
  void BtnDisparo();
  void BtnDisparoOff();
  void ParaDisparo();
  void AniCanonDisparo();
  void AniCanonDisparoIzq();

  // Pause menu and game buttons.
  void PausaMenu();
  void BtnPause();
  void Atras();
  engine::Sequence RetardoAtras();
  void Audio();
  void SelecMando();
  void Invertir();
  void Calibrar();
  void BtnFinJuego();
  void BtnExit();
  void ReinicioMenu();
  void Reinicio();
  void Practicas();

 private:
  void joystickStep();
  void limitElevation();
  void aimingSounds(float x, float y);
  void playMenuClick();
  engine::Sequence ReinicioRetardo();
  engine::Sequence PracticasRetardo();
  void bombaEnCabina(engine::SceneObject& bomba);
};

}  // namespace torreta
