#pragma once
// The controls options panel of the scenes that hold the turret: the control scheme ("SaveMando")
// with the on-screen joystick and the left fire button shown to match, the sound switch
// ("SaveAudio"), the inversion of the vertical tilt ("SaveInvert"), the joystick-speed sliders
// ("SaveSpeedBtn", "SaveSpeedBtnCanon") and their switch ("SaveBtnJois"), the audio options
// panel's button, and the looks of the options and calibration buttons. Every decision reads the
// settings store at the moment of the press. The running panel is `instancia`.

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class ControlMenu : public engine::Component {
 public:
  static engine::Ref<ControlMenu> instancia;

  // Lamp pictures (sprite names): the selected scheme and sound on; the scheme not selected;
  // sound off.
  std::string lucesSprite_0 = "lampOn";
  std::string lucesSprite_1 = "lampOff";
  std::string lucesSprite_2 = "lampRed";
  // Found when the panel starts (child: a child of the panel's own object).
  engine::Ref<engine::Image> luces_0;  // child "ImgLuzGiro", the tilt scheme's lamp
  engine::Ref<engine::Image> luces_1;  // child "ImgLuzJoist", the joystick scheme's lamp
  engine::Ref<engine::Image> luces_2;  // "ImgLuzAudioOn", the sound lamp
  // Set by the scene: green on the inversion in force, white on the other.
  engine::Ref<engine::Image> inver1;                  // inversion 1
  engine::Ref<engine::Image> inver2;                  // inversion -1
  engine::Ref<engine::SceneObject> btnMando;          // child "BtnMandos": z 0 tilt, -90 joystick
  engine::Ref<engine::SceneObject> btnAudio;          // "BtnAudio": z 0 sound on, -90 off
  engine::Ref<engine::SceneObject> btnAudioPtions;    // "BtnAudioOptions"
  engine::Ref<engine::SceneObject> fondoAudOpciones;  // "FondoAudOpciones", the audio options panel
  engine::Ref<engine::SceneObject> btnInvertir;     // "BtnInvertir": scale (1, 1, 1) for 1, (1, -1, 1) for -1
  engine::Ref<engine::SceneObject> btnCalibrar;     // "BtnCalibrar"
  engine::Ref<engine::SceneObject> btnOptions;      // "BtnOptions"
  engine::Ref<engine::Slider> sliderSpeed;          // "SliderSpeedTorre", read for a log line only
  engine::Ref<engine::Slider> sliderSpeedCanon;     // "SliderSpeedCanon", read for a log line only
  engine::Ref<engine::Slider> sliderJoisSpeed;      // "SliTorreta", turret joystick speed 0..1
  engine::Ref<engine::Image> imgSliJoisTorre;       // (scene) its gauge
  engine::Ref<engine::SceneObject> traImgSliTorre;  // (scene) its needle: z = value x -53
  engine::Ref<engine::Slider> sliderJoisSpeedCanon;  // "SliCanon", cannon joystick speed 0..1
  engine::Ref<engine::Image> imgSliJoisCanon;        // (scene) its gauge
  engine::Ref<engine::SceneObject> traImgSliCanon;   // (scene) its needle: z = value x 53
  engine::Ref<engine::SceneObject> sliderPadre;      // (scene) the group of the two speed sliders
  engine::Ref<engine::SceneObject> joistyck;         // "Scrol", the on-screen joystick
  engine::Ref<engine::SceneObject> disparoIzq;       // "BtnFuegoIzq", the left fire button
  // (scene, optional) the page of options that the options button opens: where the scene put it
  // while open, moved far aside while closed (its parts keep running either way). It starts
  // closed.
  engine::Ref<engine::SceneObject> panelOpciones;

  engine::Ref<engine::AudioSource> audioSource;  // the panel's own source: the button click

  void onAwake() override;
  void onStart() override;

  void SelecMando();
  void SelecAudio();
  void SelecInvertir();
  void BtnJoistickSpeed();
  void SelecAudioPciones();
  void ApagaAudioOpciones();
  void SliJoisTorreta();
  void SliJoisTorretaGuardar();
  void SliJoisCanon();
  void SliJoiCanonGuarda();
  void BotonOpcionesOn();
  void BotonOpcionesOff();
  void BotonCalibrarOn();
  void BotonCalibrarOff();

 private:
  void findParts();
  void showScheme(int mando);
  void showSound(int sonido);
  void showInversion(int inversion);
  void showGauges();
  void showPage(bool open);
  void clickIfSoundOn();
  void click();
  void reloadSpeeds();
  engine::Sequence RetardoMenu();
  engine::Vec3 paginaAbierta_{0, 0, 0};
};

}  // namespace torreta
