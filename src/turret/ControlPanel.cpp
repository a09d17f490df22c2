/*
 * Builds the options page with its switches, buttons and speed sliders, plus the button that opens
 * it, and connects them to the running game. buildControlPanel creates the ControlMenu and passes
 * it to one builder per section; these store the parts they make in its fields, which its onStart
 * later uses to show the stored settings. Presses travel through closures made by Bind, which call
 * the panel, then the turret, then the tilt. The panel keeps the settings and the looks, while the
 * code here decides layout, captions and wiring.
 */
#include "turret/ControlPanel.h"

#include <functional>
#include <string>

#include "base/Language.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "content/UiParts.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Widgets.h"
#include "turret/ControlMenu.h"
#include "turret/Movimiento.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using ui::addImage;
using ui::addText;
using ui::place;

namespace {

// Positions on the page are measured from its centre, so it spans -300 to 300 across and -235 to
// 235 up. The top captions reach 225 and the sliders end at -200, which leaves little room for
// another row.
constexpr Vec2 kPageSize{600, 470};
constexpr Color kPage{0.07f, 0.09f, 0.13f, 1};
constexpr Color kKnob{0.72f, 0.76f, 0.82f, 1};
constexpr Color kPointer{1.0f, 0.62f, 0.12f, 1};
constexpr Color kCaption{0.85f, 0.9f, 1.0f, 1};
constexpr Color kButton{0.15f, 0.2f, 0.28f, 0.95f};
constexpr Color kTrack{0.4f, 0.44f, 0.52f, 1};  // a slider's track, light enough to show on the page
constexpr float kSwitchRow = 120;               // page-local y of the knobs' centres
// This scale and the next one are repeated in ControlMenu.cpp, which writes them back on each
// press. The pairs must match, or a button would change size the first time it is used.
constexpr float kOptionsScale = 3.803246f;
constexpr float kCalibrarScale = 3.594151f;

// Calls the panel's handler, then any of the turret and of the tilt that are present.
struct Bind {
  // Held as Refs and tested at each press, so a button that outlives the turret or the panel skips
  // the missing one.
  Ref<ControlMenu> menu;
  Ref<torretaN> torre;

  // The panel goes first because its handler stores the new setting, which is then in place when
  // the turret and tilt handlers run. A null operation is skipped, as in the calibrate button,
  // which has no panel part.
  std::function<void()> operator()(void (ControlMenu::*panelOp)(), void (torretaN::*turretOp)() = nullptr,
                                   void (Movimiento::*tiltOp)() = nullptr) const {
    // The Refs are copied into the closure, so it stays valid after the Bind itself is gone. The
    // tilt is looked up through `instancia` at the press and not captured, because the component
    // in charge may appear or change after the page is built.
    return [m = menu, t = torre, panelOp, turretOp, tiltOp] {
      if (m && panelOp) ((*m).*panelOp)();
      if (t && turretOp) ((*t).*turretOp)();
      if (Movimiento::instancia && tiltOp) ((*Movimiento::instancia).*tiltOp)();
    };
  }
};

// `at` is the middle of a box 260 wide, so the text grows to both sides of it.
void caption(engine::Scene& scene, SceneObject& parent, const char* name, Vec2 at, const std::string& text,
             float size = 20) {
  addText(place(scene, parent, name, at), {260, 30}, size, text).color = kCaption;
}

// A caption whose first letter stands at `left`.
void lampCaption(engine::Scene& scene, SceneObject& parent, const char* name, Vec2 left,
                 const std::string& text) {
  // place() takes a centre, so half the width is added to the left edge: a caption starting at
  // -285 is centred at -220 and its box ends at -155.
  constexpr Vec2 kSize{130, 30};
  engine::Text& label = addText(place(scene, parent, name, left + Vec2(kSize.x / 2, 0)), kSize, 17, text);
  label.color = kCaption;
  label.align = engine::TextAlign::Left;
}

// The press area has a size of its own, independent of the image, so it can be larger than the
// picture, as on the inversion arrow.
engine::Button& addButtonComponent(SceneObject& o, Vec2 size) {
  auto& button = o.add<engine::Button>();
  button.size = size;
  return button;
}

// A rotary switch: a knob whose pointer shows up-left at 0 degrees and up-right at -90.
SceneObject& buildKnob(engine::Scene& scene, SceneObject& page, const char* name, Vec2 at) {
  SceneObject& knob = place(scene, page, name, at);
  addImage(knob, {70, 70}, kKnob, "knob");
  addButtonComponent(knob, {70, 70});
  // The pointer is a child, so turning the knob carries it along: at -90 degrees the offset (-16,
  // 16) becomes (16, 16). Its own 45 degrees keep the bar aligned with the line from the knob's
  // centre.
  SceneObject& pointer = place(scene, knob, "Puntero", {-16, 16});
  pointer.setLocalEuler({0, 0, 45});
  addImage(pointer, {9, 26}, kPointer, "bar");
  return knob;
}

// The sprite is a starting value that the panel replaces when it shows the stored settings. White
// leaves the sprite's own colours untinted.
engine::Image& lamp(engine::Scene& scene, SceneObject& page, const char* name, Vec2 at) {
  return addImage(place(scene, page, name, at), {30, 30}, Color::white(), "lampOff");
}

void buildSchemeSwitch(engine::Scene& scene, SceneObject& page, ControlMenu& menu, bool es,
                       const Bind& bind) {
  const float x = -200;
  SceneObject& knob = buildKnob(scene, page, names::kBtnMandos.name, {x, kSwitchRow});
  menu.btnMando = &knob;
  knob.get<engine::Button>()->onClick =
      bind(&ControlMenu::SelecMando, &torretaN::SelecMando, &Movimiento::CambioMando);
  // The lamps follow the pointer: the tilt lamp is at the upper left, where the knob points at 0
  // degrees, and the joystick lamp at the upper right for -90. Swapping them would make the knob
  // point at the wrong scheme.
  menu.luces_0 = &lamp(scene, page, names::kImgLuzGiro.name, {x - 70, kSwitchRow + 55});
  menu.luces_1 = &lamp(scene, page, names::kImgLuzJoist.name, {x + 70, kSwitchRow + 55});
  // Each caption starts over its lamp's left edge, so the two stay apart even where letters
  // are drawn larger than laid out (a phone's smallest letters).
  lampCaption(scene, page, "TextoGiro", {x - 85, kSwitchRow + 85}, es ? "INCLINAR" : "TILT");
  lampCaption(scene, page, "TextoJoist", {x + 55, kSwitchRow + 85}, "JOYSTICK");
  caption(scene, page, "TextoMando", {x, kSwitchRow - 58}, es ? "MANDO" : "CONTROLS");
}

// The captions match the knob's two positions, on at the left for 0 degrees and off at the right
// for -90. One lamp serves both states by changing its sprite.
void buildSoundSwitch(engine::Scene& scene, SceneObject& page, ControlMenu& menu, bool es, const Bind& bind) {
  SceneObject& knob = buildKnob(scene, page, names::kBtnAudio.name, {0, kSwitchRow});
  menu.btnAudio = &knob;
  knob.get<engine::Button>()->onClick = bind(&ControlMenu::SelecAudio, &torretaN::Audio);
  menu.luces_2 = &lamp(scene, page, names::kImgLuzAudioOn.name, {0, kSwitchRow + 62});
  caption(scene, page, "TextoAudioOn", {-58, kSwitchRow + 50}, es ? "SÍ" : "ON", 17);
  caption(scene, page, "TextoAudioOff", {58, kSwitchRow + 50}, es ? "NO" : "OFF", 17);
  caption(scene, page, "TextoAudio", {0, kSwitchRow - 58}, es ? "SONIDO" : "SOUND");
}

// The inversion switch is an arrow that the panel flips; the tilt takes the new sign under the
// tilt scheme (its set-up levels the cannon under the joystick scheme, so it is left out there).
void buildInversionSwitch(engine::Scene& scene, SceneObject& page, ControlMenu& menu, bool es,
                          const Bind& bind) {
  const float x = 200;
  SceneObject& flecha = place(scene, page, names::kBtnInvertir.name, {x, kSwitchRow});
  menu.btnInvertir = &flecha;
  addImage(flecha, {46, 64}, kPointer, "arrow");
  const auto base = bind(&ControlMenu::SelecInvertir, &torretaN::Invertir);
  const Ref<ControlMenu> m = &menu;
  // The base handler runs first so that the new sign is stored before the tilt is set up again.
  // Going from 1 under scheme 1, it stores -1 and MandoInicio follows; under scheme 0 it stores -1
  // and stops there. The extra condition is why the tilt is not passed to Bind.
  addButtonComponent(flecha, {70, 70}).onClick = [base, m] {
    base();
    if (m && Movimiento::instancia && stored::readOrReset(m->settings(), stored::kMando) != 0)
      Movimiento::instancia->MandoInicio();
  };
  // inver1 stands for the sign 1 and inver2 for -1. Both start white, and the panel colours the
  // one in force green.
  menu.inver1 = &addImage(place(scene, page, "ImgInvertir1", {x - 40, kSwitchRow + 62}), {26, 26},
                          Color::white(), "circle");
  menu.inver2 = &addImage(place(scene, page, "ImgInvertir2", {x + 40, kSwitchRow + 62}), {26, 26},
                          Color::white(), "circle");
  caption(scene, page, "TextoInvertir1", {x - 40, kSwitchRow + 90}, "1", 17);
  caption(scene, page, "TextoInvertir2", {x + 40, kSwitchRow + 90}, "-1", 17);
  caption(scene, page, "TextoInvertir", {x, kSwitchRow - 58}, es ? "INVERTIR" : "INVERT");
}

// The object is scaled up, so sizes and letters are divided by the same factor to come out as 150
// by 48 and 20 on the page. At 3.594151 the local box is about 41.7 by 13.4 and the letters about
// 5.6.
engine::Button& scaledButton(engine::Scene& scene, SceneObject& page, const char* name, Vec2 at, float scale,
                             const std::string& text) {
  SceneObject& o = place(scene, page, name, at);
  o.setLocalScale({scale, scale, scale});
  const Vec2 size = Vec2{150, 48} / scale;
  addImage(o, size, kButton, "roundedSquare");
  addText(place(scene, o, "texto", {0, 0}), size, 20 / scale, text);
  return addButtonComponent(o, size);
}

void buildButtons(engine::Scene& scene, SceneObject& page, ControlMenu& menu, bool es, const Bind& bind) {
  const float y = 10;
  auto& calibrar = scaledButton(scene, page, names::kBtnCalibrar.name, {-190, y}, kCalibrarScale,
                                es ? "CALIBRAR" : "CALIBRATE");
  menu.btnCalibrar = &calibrar.object();
  // Press and release flip the button and play the click, while the calibration itself waits for
  // the completed click.
  calibrar.onPress = bind(&ControlMenu::BotonCalibrarOn);
  calibrar.onRelease = bind(&ControlMenu::BotonCalibrarOff);
  calibrar.onClick = bind(nullptr, &torretaN::Calibrar, &Movimiento::Calibrar);

  SceneObject& audioOpciones = place(scene, page, names::kBtnAudioOptions.name, {0, y});
  menu.btnAudioPtions = &audioOpciones;
  // Built at scale 1 with plain sizes, because the panel turns this button for a moment when
  // pressed and does not rewrite its scale.
  addImage(audioOpciones, {150, 48}, kButton, "roundedSquare");
  addText(place(scene, audioOpciones, "texto", {0, 0}), {150, 48}, 20, es ? "VOLÚMENES" : "VOLUMES");
  addButtonComponent(audioOpciones, {150, 48}).onClick = bind(&ControlMenu::SelecAudioPciones);

  auto& velocidades =
      ui::addButton(scene, page, "BtnVelocidades", {190, y}, {150, 48}, es ? "VELOCIDAD" : "SPEEDS");
  // Relies on ui::addButton naming its label "texto": the result is used without a test, so a
  // renamed label would break the build of the page. The size matches the other two buttons.
  velocidades.object().findChild("texto")->get<engine::Text>()->fontSize = 20;
  velocidades.onClick = bind(&ControlMenu::BtnJoistickSpeed);
}

// One speed: a gauge that fills with the value, a needle that turns with it, and the slider.
void buildSpeed(engine::Scene& scene, SceneObject& group, const char* slider, float x,
                const std::string& text, engine::Ref<engine::Slider>& handle,
                engine::Ref<engine::Image>& gauge, Ref<SceneObject>& needle, std::function<void()> changed,
                std::function<void()> released) {
  // The slider's name is added to the parts' names, so the two dials stay distinct, as in
  // "DialSliTorreta" and "DialSliCanon".
  SceneObject& dial = place(scene, group, std::string("Dial") + slider, {x, -105});
  addImage(dial, {104, 104}, {0.1f, 0.12f, 0.16f, 1}, "circle");
  // The dial fills from the bottom with the value, and its needle swings with it.
  auto& fill = addImage(place(scene, dial, std::string("Gauge") + slider, {0, 0}), {96, 96},
                        {0.2f, 0.75f, 0.35f, 0.55f}, "circle");
  fill.fillMethod = engine::FillMethod::Vertical;
  gauge = &fill;
  SceneObject& aguja = place(scene, dial, std::string("Aguja") + slider, {0, 0});
  // The pivot at the lower end makes the needle swing about the dial's centre instead of its own
  // middle. The panel turns it by the value times -53 or 53, so a turret speed of 0.5 gives -26.5
  // degrees.
  addImage(aguja, {6, 44}, kPointer, "bar").pivot = {0.5f, 0};
  needle = &aguja;
  caption(scene, group, (std::string("Texto") + slider).c_str(), {x, -40}, text);
  SceneObject& s = place(scene, group, slider, {x, -185});
  auto& bar = s.add<engine::Slider>();
  bar.size = {220, 30};
  bar.trackColor = kTrack;
  // The value passed in is dropped because the panel reads the slider itself through `handle`.
  // Dragging just refreshes the gauges; storing the speed is left to onReleased, so a drag does
  // not write the settings at every step.
  bar.onValueChanged = [changed](float) { changed(); };
  bar.onReleased = std::move(released);
  handle = &bar;
}

// The group sits at the page's centre, so its children keep page coordinates. Holding both speeds
// in one object lets the panel show or hide them with a single switch.
void buildSpeeds(engine::Scene& scene, SceneObject& page, ControlMenu& menu, bool es, const Bind& bind) {
  SceneObject& group = place(scene, page, "Velocidades", {0, 0});
  buildSpeed(scene, group, names::kSliTorreta.name, -140, es ? "GIRO TORRETA" : "TURRET TURN",
             menu.sliderJoisSpeed, menu.imgSliJoisTorre, menu.traImgSliTorre,
             bind(&ControlMenu::SliJoisTorreta), bind(&ControlMenu::SliJoisTorretaGuardar));
  buildSpeed(scene, group, names::kSliCanon.name, 140, es ? "ELEVACIÓN CAÑÓN" : "CANNON RISE",
             menu.sliderJoisSpeedCanon, menu.imgSliJoisCanon, menu.traImgSliCanon,
             bind(&ControlMenu::SliJoisCanon), bind(&ControlMenu::SliJoiCanonGuarda));
  menu.sliderPadre = &group;
}

}  // namespace

// `at` is where the page rests while open: the panel notes that position when it starts and then
// moves the page aside. Move the page before that moment or the noted place will be the old one.
ControlMenu& buildControlPanel(engine::Scene& scene, SceneObject& panel, Vec2 at, Vec2 buttonAt,
                               torretaN& torre) {
  // The language is read once here, and the captions built from it are not rewritten by this code
  // if it changes later.
  const bool es = isSpanish(scene);
  SceneObject& page = place(scene, panel, names::kFondoOpciones.name, at);
  // As a raycast target the background takes presses that miss the controls, instead of letting
  // them through to what lies behind.
  addImage(page, kPageSize, kPage, "panel").raycastTarget = true;
  // Added before ControlMenu, whose onAwake looks for an AudioSource on this same object.
  page.add<engine::AudioSource>().clip = sounds::menuClick();
  auto& menu = page.add<ControlMenu>();
  menu.lucesSprite_0 = "lampOn";
  menu.lucesSprite_1 = "lampOff";
  menu.lucesSprite_2 = "lampRed";
  menu.panelOpciones = &page;
  const Bind bind{&menu, &torre};
  buildSchemeSwitch(scene, page, menu, es, bind);
  buildSoundSwitch(scene, page, menu, es, bind);
  buildInversionSwitch(scene, page, menu, es, bind);
  buildButtons(scene, page, menu, es, bind);
  buildSpeeds(scene, page, menu, es, bind);

  // The options button: a triangle that points up while the page is closed and down while open.
  SceneObject& opciones = place(scene, panel, names::kBtnOptions.name, buttonAt);
  // The button hangs from `panel` and not from the page, which is moved far aside while closed and
  // would take its own opener with it.
  menu.btnOptions = &opciones;
  opciones.setLocalScale({kOptionsScale, kOptionsScale, kOptionsScale});
  addImage(opciones, {14, 12}, kPointer, "triangle");
  const Ref<ControlMenu> m = &menu;
  addButtonComponent(opciones, {16, 16}).onClick = [m] {
    if (!m) return;
    // The sign of the y scale is the open flag: opening sets it to -3.803246 and closing makes it
    // positive again. It starts positive, so the first press opens the page. Other code that
    // rescales this button must keep the sign.
    if (m->btnOptions && m->btnOptions->localScale().y < 0)
      m->BotonOpcionesOff();
    else
      m->BotonOpcionesOn();
  };
  caption(scene, panel, "TextoOpciones", buttonAt + Vec2{95, 0}, es ? "OPCIONES" : "OPTIONS", 22);
  return menu;
}

}  // namespace torreta
