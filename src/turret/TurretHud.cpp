#include "turret/TurretHud.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/Language.h"
#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"
#include "turret/ControlPanel.h"
#include "turret/Radar.h"
#include "turret/RadarLuz.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using ui::addButton;
using ui::addImage;
using ui::addText;
using ui::place;

namespace {

constexpr Color kPanelDark{0.05f, 0.07f, 0.1f, 0.85f};
constexpr Color kRadarGreen{0.1f, 0.45f, 0.2f, 0.8f};
constexpr Color kFrameGold{1.0f, 0.8f, 0.2f, 1};
constexpr Vec2 kPanelButton{420, 70};
constexpr float kJoystickScale = 110;  // canvas units per unit of knob deflection
constexpr float kRadarPointScale = 0.22f;
constexpr float kRadarRadius = 95;    // canvas units
constexpr float kSweepBeamWidth = 4;  // the sweep turns 2 degrees (3.3 units at the rim) per physics step
constexpr float kSweepBeamDepth = 10;

using TurretOp = void (torretaN::*)();

// A handler that calls one operation of the turret while it exists.
std::function<void()> call(torretaN& torre, TurretOp op, const char* what) {
  const Ref<torretaN> t = &torre;
  return [t, op, what] { t.ifPresent(what, [op](torretaN& x) { (x.*op)(); }); };
}

// The sweep's light turns with "Marca": a thin trigger box from the centre to the rim along the
// sweep's leading edge, on the display's own physics layer so that it meets only radar points.
void buildSweepLight(engine::Scene& scene, SceneObject& marca, SceneObject& line, SceneObject& flash) {
  SceneObject& luz = place(scene, marca, "RadarLuz", {0, 0});
  auto& beam = luz.add<engine::BoxCollider>();
  beam.isTrigger = true;
  beam.size = {kSweepBeamWidth, kRadarRadius, kSweepBeamDepth};
  beam.center = {0, kRadarRadius / 2, 0};
  beam.layer = layers::kHud;
  beam.mask = layers::kRadarPoint;
  luz.add<engine::AudioSource>().clip = sounds::radarBlip();
  auto& light = luz.add<RadarLuz>();
  light.linea = &line;
  light.aniLinea = &flash;
}

// The line that follows the sweep, and its flash: a brighter, wider line that flickers.
SceneObject& buildSweepLine(engine::Scene& scene, SceneObject& radar) {
  SceneObject& line = place(scene, radar, "LineaRadar", {0, 0});
  addImage(line, {3, kRadarRadius}, {0.6f, 1, 0.7f, 0.9f}, "bar").pivot = {0.5f, 0};
  SceneObject& flash = place(scene, line, "AniLinea", {0, 0});
  addImage(flash, {8, kRadarRadius}, {0.85f, 1, 0.85f, 1}, "bar").pivot = {0.5f, 0};
  auto pulse = std::make_shared<engine::AnimationClip>();
  pulse->name = "AniLinea";
  pulse->length = 0.25f;
  pulse->loop = true;
  pulse->tracks.push_back({"", {}, {}, {{0, {1.6f, 1, 1}}, {0.125f, {0.5f, 1, 1}}, {0.25f, {1.6f, 1, 1}}}});
  flash.add<engine::Animator>().addState({"destello", pulse, 1.0f});
  return line;
}

// A pause-panel button with its frame: the frame, a little larger, lies beneath the button
// (built first, drawn first) and shows as a gold border once enabled.
engine::Button& framedButton(engine::Scene& scene, SceneObject& panel, const char* name,
                             const char* frameName, Vec2 at, const std::string& caption,
                             Ref<engine::Image>& frame) {
  auto& marco =
      addImage(place(scene, panel, frameName, at), kPanelButton + Vec2{20, 14}, kFrameGold, "roundedSquare");
  marco.setEnabled(false);
  frame = &marco;
  return addButton(scene, panel, name, at, kPanelButton, caption);
}

}  // namespace

// "Scrol" holds the joystick so that the controls panel can hide it whole under the tilt scheme.
void buildJoystick(engine::Scene& scene, SceneObject& canvas, torretaN& torre) {
  SceneObject& holder = place(scene, canvas, names::kScrolPanel.name, {-480, -210});
  SceneObject& area = place(scene, holder, names::kScrol.name, {0, 0});
  area.setLocalScale({kJoystickScale, kJoystickScale, 1});
  addImage(area, {2, 2}, {1, 1, 1, 0.35f}, "ring");
  SceneObject& knob = place(scene, area, names::kJostick.name, {0, 0});
  addImage(knob, {0.8f, 0.8f}, {1, 1, 1, 0.8f}, "knob");
  auto& drag = area.add<engine::DragArea>();
  drag.size = {2, 2};
  drag.knob = &knob;
  drag.range = 1;
  drag.onPress = call(torre, &torretaN::BtnJoistickPulsar, "scrol");
  drag.onRelease = call(torre, &torretaN::BtnJoistickSoltar, "scrol");
  scene.controls.joystick = &drag;
}

// Two fire buttons: the right one always, the left one, where the joystick sits, only under the
// tilt scheme (the controls panel shows it), for the thumb the joystick no longer needs.
void buildFireAndPauseButtons(engine::Scene& scene, SceneObject& canvas, torretaN& torre) {
  for (const auto& [name, x] :
       {std::pair{names::kBtnDisparo.name, 500.0f}, std::pair{names::kBtnFuegoIzq.name, -480.0f}}) {
    SceneObject& fire = place(scene, canvas, name, {x, -210});
    addImage(fire, {180, 180}, {0.85f, 0.15f, 0.1f, 0.85f}, "circle");
    auto& fireButton = fire.add<engine::Button>();
    fireButton.size = {180, 180};
    fireButton.onPress = call(torre, &torretaN::BtnDisparo, name);
    fireButton.onRelease = call(torre, &torretaN::BtnDisparoOff, name);
    if (name == names::kBtnFuegoIzq.name)
      fire.setActive(false);
    else
      scene.controls.fire = &fireButton;
  }

  auto& pause = addButton(scene, canvas, names::kBtnPausa.name, {595, 315}, {70, 70}, "II");
  pause.onClick = call(torre, &torretaN::BtnPause, "BtnPausa");
  scene.controls.pause = &pause;
}

void buildRadar(engine::Scene& scene, SceneObject& canvas) {
  SceneObject& radar = place(scene, canvas, "Radar", {-530, 250});
  addImage(radar, {2 * kRadarRadius, 2 * kRadarRadius}, kRadarGreen, "circle");
  SceneObject& marca = place(scene, radar, names::kMarca.name, {0, 0});
  addImage(marca, {2 * kRadarRadius, 2 * kRadarRadius}, {0.4f, 1, 0.5f, 0.7f}, "radarSweep");
  SceneObject& line = buildSweepLine(scene, radar);
  buildSweepLight(scene, marca, line, *line.findChild("AniLinea"));
  addImage(place(scene, radar, names::kUbicacion.name, {0, 0}), {40, 40}, {1, 1, 1, 0.9f}, "arrow");
  // Scaled alike on every axis, so that a point's ball keeps the size of the dot drawn (a ball
  // takes the largest axis of its scale).
  place(scene, radar, names::kPuntosRadarPadre.name, {0, 0})
      .setLocalScale({kRadarPointScale, kRadarPointScale, kRadarPointScale});
  SceneObject& distance = place(scene, radar, "TextDistancia", {0, -kRadarRadius - 14});
  radar.add<Radar>().textDistancia = &addText(distance, {2 * kRadarRadius, 28}, 22);
}

// The marker moves down its scale as the barrels rise (100 x the quaternion's x component).
void buildElevationIndicator(engine::Scene& scene, SceneObject& canvas, torretaN& torre) {
  SceneObject& scale = place(scene, canvas, "AltimetroEscala", {615, 48});
  scale.setLocalScale({4, 4, 1});
  auto& bar = addImage(scale, {2, 28}, {1, 1, 1, 0.5f}, "bar");
  bar.pivot = {0.5f, 1.0f};
  SceneObject& marker = place(scene, scale, names::kAvion.name, {0, 0});
  addImage(marker, {5, 3}, {1, 0.9f, 0.2f, 1}, "triangle");
  torre.altimetro = &marker;
}

// The pause panel: its buttons, and over them the page of controls options that its options
// button opens.
void buildPausePanel(engine::Scene& scene, SceneObject& canvas, torretaN& torre) {
  const bool es = isSpanish(scene);
  SceneObject& panel = place(scene, canvas, "FondoPausa", {0, 0});
  addImage(panel, {640, 560}, kPanelDark, "panel").raycastTarget = true;
  addText(place(scene, panel, "Titulo", {0, 240}), {300, 60}, 40, es ? "PAUSA" : "PAUSE");
  addButton(scene, panel, "BtnAtras", {0, 140}, kPanelButton, es ? "CONTINUAR" : "RESUME").onClick =
      call(torre, &torretaN::Atras, "BtnAtras");
  torre.marco.assign(3, {});
  framedButton(scene, panel, "BtnReinicioMenu", "MarcoReinicioMenu", {0, 50},
               es ? "REPETIR NIVEL" : "RESTART LEVEL", torre.marco[torretaN::kMarcoReinicioMenu])
      .onClick = call(torre, &torretaN::ReinicioMenu, "BtnReinicioMenu");
  framedButton(scene, panel, "BtnReinicio", "MarcoReinicio", {0, -40},
               es ? "VOLVER A EMPEZAR" : "START AGAIN", torre.marco[torretaN::kMarcoReinicio])
      .onClick = call(torre, &torretaN::Reinicio, "BtnReinicio");
  framedButton(scene, panel, "BtnPracticas", "MarcoSalir", {0, -130}, es ? "MENÚ" : "MENU",
               torre.marco[torretaN::kMarcoSalir])
      .onClick = call(torre, &torretaN::Practicas, "BtnPracticas");
  // Says where it leads: an "X" in a panel's corner reads as closing the panel (as it does on
  // the audio options), and this one ends the game at once.
  addButton(scene, panel, "BtnExit", {245, 240}, {130, 56}, es ? "SALIR" : "EXIT").onClick =
      call(torre, &torretaN::BtnExit, "BtnExit");
  torre.fondoPausa = &panel;
  buildControlPanel(scene, panel, {0, -25}, {-280, 240}, torre);
}

}  // namespace torreta
