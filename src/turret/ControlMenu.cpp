// The controls options panel: start-up display, the switches, the speed sliders and the looks of
// the options and calibration buttons.

#include "turret/ControlMenu.h"

#include "base/GameRules.h"
#include "base/MasterVolume.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredInversion.h"
#include "base/StoredValues.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "turret/ControlKnobs.h"
#include "turret/Movimiento.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
namespace {

constexpr float kNeedleTorre = -53.0f;    // degrees per unit of the turret speed
constexpr float kNeedleCanon = 53.0f;     // degrees per unit of the cannon speed
constexpr float kMinCannonSpeed = 0.02f;  // a cannon that cannot rise at all is never stored
constexpr float kOptionsScale = 3.803246f;
constexpr float kCalibrarScale = 3.594151f;
constexpr engine::Color kGreen{0.2f, 0.85f, 0.3f, 1};
constexpr engine::Color kWhite = engine::Color::white();

void setColor(const Ref<engine::Image>& image, engine::Color color) {
  if (image) image->color = color;
}

void turnLocal(const Ref<SceneObject>& o, float z) {
  if (o) o->setLocalEuler({0, 0, z});
}

void setShown(const Ref<SceneObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

void setScale(const Ref<SceneObject>& o, engine::Vec3 scale) {
  if (o) o->setLocalScale(scale);
}

template <class T>
Ref<T> componentOf(SceneObject* o) {
  return o ? Ref<T>(o->get<T>()) : Ref<T>();
}

}  // namespace

Ref<ControlMenu> ControlMenu::instancia;

void ControlMenu::onAwake() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
}

void ControlMenu::findParts() {
  // What other builders of the scene make: found by name.
  fondoAudOpciones = find(names::kFondoAudOpciones.name);
  sliderSpeed = componentOf<engine::Slider>(find(names::kSliderSpeedTorre.name));
  sliderSpeedCanon = componentOf<engine::Slider>(find(names::kSliderSpeedCanon.name));
  joistyck = find(names::kScrolPanel.name);
  disparoIzq = find(names::kBtnFuegoIzq.name);
  // The page's own parts come from its builder (buildControlPanel); the panel works with what
  // it was given, and a part it lacks is named once here.
  const std::pair<ObjectName, bool> parts[] = {
      {names::kImgLuzGiro, bool(luces_0)},         {names::kImgLuzJoist, bool(luces_1)},
      {names::kImgLuzAudioOn, bool(luces_2)},      {names::kBtnMandos, bool(btnMando)},
      {names::kBtnAudio, bool(btnAudio)},          {names::kBtnInvertir, bool(btnInvertir)},
      {names::kSliTorreta, bool(sliderJoisSpeed)}, {names::kSliCanon, bool(sliderJoisSpeedCanon)}};
  for (const auto& [part, given] : parts)
    if (!given) engine::logWarning(std::string("ControlMenu: no '") + part.name + "' in the scene");
}

void ControlMenu::onStart() {
  instancia = this;
  findParts();
  if (sliderJoisSpeed) sliderJoisSpeed->setValue(settings().getFloat(keys::kSaveSpeedBtn));
  if (sliderJoisSpeedCanon) sliderJoisSpeedCanon->setValue(settings().getFloat(keys::kSaveSpeedBtnCanon));
  showGauges();
  if (sliderSpeed && sliderSpeedCanon)
    engine::logInfo(std::to_string(sliderSpeed->value()) + " " + std::to_string(sliderSpeedCanon->value()));

  showScheme(stored::readOrReset(settings(), stored::kMando));
  showSound(stored::readOrReset(settings(), stored::kAudio));
  // A fresh install has no inversion stored: settle it at 1 on this first visit, so that the
  // panel, the turret and the tilt all read the same valid sign from now on.
  const int guardada = settings().getInt(keys::kSaveInvert);
  if (guardada != 1 && guardada != -1) settings().setInt(keys::kSaveInvert, storedInversion(settings()));
  showInversion(storedInversion(settings()));
  setShown(sliderPadre, stored::readOrReset(settings(), stored::kBtnJois) == 0);
  if (panelOpciones) paginaAbierta_ = panelOpciones->localPosition();
  showPage(false);
}

void ControlMenu::showPage(bool open) {
  if (!panelOpciones) return;
  const engine::Vec3 at = paginaAbierta_;
  panelOpciones->setLocalPosition(open ? at : engine::Vec3(rules::kPanelFueraX, at.y, at.z));
}

// Tilt (1): the joystick goes and the left fire button comes, for the thumb it frees.
void ControlMenu::showScheme(int mando) {
  const bool tilt = mando == 1;
  setShown(joistyck, !tilt);
  setShown(disparoIzq, tilt);
  knobs::setSprite(luces_0, tilt ? lucesSprite_0 : lucesSprite_1);
  knobs::setSprite(luces_1, tilt ? lucesSprite_1 : lucesSprite_0);
  turnLocal(btnMando, tilt ? knobs::kOn : knobs::kOff);
}

void ControlMenu::showSound(int sonido) {
  const bool apagado = sonido == 1;
  knobs::setSprite(luces_2, apagado ? lucesSprite_2 : lucesSprite_0);
  turnLocal(btnAudio, apagado ? knobs::kOff : knobs::kOn);
}

void ControlMenu::showInversion(int inversion) {
  setScale(btnInvertir, {1, inversion == -1 ? -1.0f : 1.0f, 1});
  setColor(inver1, inversion == -1 ? kWhite : kGreen);
  setColor(inver2, inversion == -1 ? kGreen : kWhite);
}

void ControlMenu::showGauges() {
  if (sliderJoisSpeed) {
    const float v = sliderJoisSpeed->value();
    if (imgSliJoisTorre) imgSliJoisTorre->fillAmount = v;
    turnLocal(traImgSliTorre, v * kNeedleTorre);
  }
  if (sliderJoisSpeedCanon) {
    const float v = sliderJoisSpeedCanon->value();
    if (imgSliJoisCanon) imgSliJoisCanon->fillAmount = v;
    turnLocal(traImgSliCanon, v * kNeedleCanon);
  }
}

void ControlMenu::click() {
  if (audioSource) audioSource->play();
}

void ControlMenu::clickIfSoundOn() {
  if (stored::readOrReset(settings(), stored::kAudio) == 0) click();
}

void ControlMenu::SelecMando() {
  const int mando = stored::readOrReset(settings(), stored::kMando);
  if (mando == 0 || mando == 1) {
    settings().setInt(keys::kSaveMando, 1 - mando);
    showScheme(1 - mando);
  }
  clickIfSoundOn();
}

void ControlMenu::SelecAudio() {
  const int sonido = stored::readOrReset(settings(), stored::kAudio);
  if (sonido == 1) {
    settings().setInt(keys::kSaveAudio, 0);
    showSound(0);
    audio().setMasterVolume(audibleMasterVolume(settings()));
    click();
  } else if (sonido == 0) {
    settings().setInt(keys::kSaveAudio, 1);
    showSound(1);
    audio().setMasterVolume(0);
  }
}

void ControlMenu::SelecInvertir() {
  const int nueva = -storedInversion(settings());
  showInversion(nueva);
  settings().setInt(keys::kSaveInvert, nueva);
  clickIfSoundOn();
}

void ControlMenu::BtnJoistickSpeed() {
  const int oculto = stored::readOrReset(settings(), stored::kBtnJois);
  if (oculto == 0) {
    settings().setInt(keys::kSaveBtnJois, 1);
    setShown(sliderPadre, false);
  } else if (oculto == 1) {
    settings().setInt(keys::kSaveBtnJois, 0);
    setShown(sliderPadre, true);
  }
}

void ControlMenu::SelecAudioPciones() {
  turnLocal(btnAudioPtions, knobs::kOff);
  clickIfSoundOn();
  startSequence(RetardoMenu());
}

engine::Sequence ControlMenu::RetardoMenu() {
  co_await engine::wait(0.2f);
  setShown(fondoAudOpciones, true);
  turnLocal(btnAudioPtions, knobs::kOn);
}

void ControlMenu::ApagaAudioOpciones() {
  setShown(fondoAudOpciones, false);
}

void ControlMenu::SliJoisTorreta() {
  showGauges();
  engine::logInfo("Torreta");
}

void ControlMenu::SliJoisCanon() {
  showGauges();
  engine::logInfo("Canon");
}

void ControlMenu::SliJoisTorretaGuardar() {
  engine::logInfo("TorretaUp");
  if (sliderJoisSpeed) settings().setFloat(keys::kSaveSpeedBtn, sliderJoisSpeed->value());
  reloadSpeeds();
}

void ControlMenu::SliJoiCanonGuarda() {
  engine::logInfo("CanonUP");
  if (sliderJoisSpeedCanon) {
    const float v = sliderJoisSpeedCanon->value();
    settings().setFloat(keys::kSaveSpeedBtnCanon, v == 0 ? kMinCannonSpeed : v);
  }
  reloadSpeeds();
}

// The running turret and tilt take the new factors from the next frame on; without a turret the
// stored value waits for the next game.
void ControlMenu::reloadSpeeds() {
  if (torretaN::instancia) torretaN::instancia->RecargarValoresTorreta();
  if (Movimiento::instancia) Movimiento::instancia->RecargarSpeedMandos();
}

void ControlMenu::BotonOpcionesOn() {
  setScale(btnOptions, {kOptionsScale, -kOptionsScale, kOptionsScale});
  setShown(fondoAudOpciones, false);
  showPage(true);
  click();
}

void ControlMenu::BotonOpcionesOff() {
  setScale(btnOptions, {kOptionsScale, kOptionsScale, kOptionsScale});
  showPage(false);
  engine::logInfo("Off");
}

void ControlMenu::BotonCalibrarOn() {
  setScale(btnCalibrar, {kCalibrarScale, -kCalibrarScale, kCalibrarScale});
  click();
}

void ControlMenu::BotonCalibrarOff() {
  setScale(btnCalibrar, {kCalibrarScale, kCalibrarScale, kCalibrarScale});
  click();
}

}  // namespace torreta
