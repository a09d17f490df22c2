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

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;

class Match;
class Disparo;

class torretaN : public engine::Component {
 public:
  static Ref<torretaN> instancia;

  Ref<SceneObject> joysticGo;  // "jostick"
  engine::Vec3 movimiento{0, 0, 0};
  Ref<SceneObject> canvasJoysticGo;  // "scrol"
  float rotacion = 0;                // not used
  float speed = 1;
  float speedBtn = 0.5f;
  float speedBtnTorreta = 0.5f;
  int aceleArmaDerOn = 0;
  int aceleArmaIzqOn = 0;
  Ref<engine::Animator> camaraAnima;
  int disparoOnOff = 0;
  int btnAudioOnOff = 0;
  Ref<SceneObject> canon;
  Ref<SceneObject> radarCanvas;       // "Marca"
  Ref<SceneObject> radarUbicacion;    // "Ubicacion"
  Ref<SceneObject> puntosRadarPadre;  // "PuntosRadarPadre"
  Ref<SceneObject> fondoPausa;
  Ref<SceneObject> explosion;
  int btnDisparoOn = 0;
  engine::Vec3 rotacionTorre{0, 0, 0};  // not used
  engine::Vec3 posiCanon{0, 0, 0};
  int btnCalibreOn = 0;  // not used
  Ref<Match> scrComun;
  Ref<Disparo> scrDisparo;
  int btnPausaOnOff = 0;
  int btnFinOnOff = 0;
  int invertir = 0;
  int direccion = -1;
  engine::AudioClipRef audRota;
  engine::AudioClipRef audBtnMenu;
  std::string escenaNombre;  // not used
  int mandoGiro = 0;
  Ref<SceneObject> altimetro;
  Ref<SceneObject> magnitudes;  // "Magnitudes"
  Ref<SceneObject> target;      // "Target"
  int publicidad = 0;
  // The pause panel's button frames: start again and restart level show theirs from the press
  // that asks for the advertisement until the press that acts; menu shows its own as it leaves.
  enum Marco : std::size_t { kMarcoReinicio = 0, kMarcoSalir = 1, kMarcoReinicioMenu = 2 };
  std::vector<Ref<engine::Image>> marco;
  bool moviTorreta = false;

  // The turret's own audio source and animator (firing animation), and the cannon's source.
  Ref<engine::AudioSource> audioSource;
  Ref<engine::Animator> animator;
  Ref<engine::AudioSource> canonAudio;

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
  Sequence ExplosionTorreta();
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
  Sequence RetardoAtras();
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
  Sequence ReinicioRetardo();
  Sequence PracticasRetardo();
  void bombaEnCabina(SceneObject& bomba);
};

}  // namespace torreta
