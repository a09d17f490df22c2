/*
 * Builds the display's objects under the canvas it is given and hands the controller pointers to
 * the parts it changes during play. The scene holds the objects; the controller's fields only
 * point into it. The glass holes, the life bar, and the enemy and ammunition labels set no
 * controller field and carry names from the scene contract or, for a hole, its number.
 */
#include "game/GameHud.h"

#include <memory>
#include <string>

#include "base/GameRules.h"
#include "base/Language.h"
#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "content/sounds/Sounds.h"
#include "game/ComunJuego.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using ui::addImage;
using ui::addText;
using ui::place;

namespace {

constexpr Color kPanelDark{0.05f, 0.07f, 0.1f, 0.85f};

}  // namespace

void buildGlassHoles(engine::Scene& scene, SceneObject& canvas) {
  SceneObject& glass = place(scene, canvas, names::kCristalBalas.name, {0, 0});
  // The holes fall in rows of nine, each nudged by a remainder of its index, so the scatter looks
  // irregular yet is the same in each run. Hole 10 is in column 1, row 1: x = -480 + 120 + 10 =
  // -350 and y = 200 - 160 + 30 = 70.
  for (int i = 0; i < rules::kGlassHoles; ++i) {
    const float x = -480.0f + 120.0f * static_cast<float>(i % 9) + static_cast<float>((i * 37) % 40);
    const float y = 200.0f - 160.0f * static_cast<float>(i / 9) + static_cast<float>((i * 53) % 50);
    SceneObject& hole = place(scene, glass, "agujero" + std::to_string(i), {x, y});
    addImage(hole, {96, 96}, {0.92f, 0.96f, 1, 0.9f}, "bulletHole");
    auto& crack = hole.add<engine::AudioSource>();
    crack.clip = sounds::glassHit();
    crack.playOnActivation = true;
    // Built hidden, so that the crack sounds only when a life loss shows the hole, at the
    // volume the controller gives it then, and not once per hole as the scene loads.
    hole.setActive(false);
  }
}

void buildCounters(engine::Scene& scene, SceneObject& canvas, ComunJuego& comun) {
  SceneObject& lifeBack = place(scene, canvas, "VidaFondo", {0, 325});
  addImage(lifeBack, {306, 30}, kPanelDark);
  auto& life = addImage(place(scene, lifeBack, names::kVidaImg.name, {0, 0}), {300, 24},
                        {0.2f, 0.85f, 0.3f, 1}, "bar");
  life.fillMethod = engine::FillMethod::Horizontal;
  // The bar starts full; with a horizontal fill, 0.5 would show half its width.
  life.fillAmount = 1;
  addText(place(scene, canvas, names::kTexEnemigo.name, {-330, 320}), {120, 60}, 44, "0");
  addText(place(scene, canvas, names::kTexMunicion.name, {500, -70}), {160, 50}, 40, "100");
  comun.textPuntos = &addText(place(scene, canvas, "TextPuntos", {440, 300}), {220, 90}, 30);
  comun.textRecord = &addText(place(scene, canvas, "TextRecord", {-530, 80}), {240, 120}, 26);
}

void buildNameDisplay(engine::Scene& scene, SceneObject& canvas, ComunJuego& comun) {
  SceneObject& panel = place(scene, canvas, "NombreOnOff", {0, 268});
  addImage(panel, {520, 76}, kPanelDark, "panel");
  comun.nombre = &addText(place(scene, panel, "Nombre", {0, 0}), {500, 70}, 52);
  comun.nombreOnOff = &panel;
}

// The banner panel; its controller swells the text gently (the game sets its speed).
void buildBanner(engine::Scene& scene, SceneObject& canvas, ComunJuego& comun) {
  SceneObject& panel = place(scene, canvas, "fondoFin", {0, 0});
  addImage(panel, ui::kReferenceCanvas, {0, 0, 0, 0.45f}).reachesScreenEdges = true;
  comun.textNivel = &addText(place(scene, panel, "TextNivel", {0, 40}), {900, 420}, 64);
  // The practice line is a child of the panel, so hiding the panel hides it too.
  SceneObject& practice = place(scene, panel, "TextPractica", {0, -220});
  addText(practice, {900, 80}, 44, isSpanish(scene) ? "PRÁCTICA TERMINADA" : "PRACTICE COMPLETE");
  comun.textPractica = &practice;
  auto swell = std::make_shared<engine::AnimationClip>();
  swell->name = "fondoFin";
  swell->length = 1;
  swell->loop = true;
  // The track finds its target by name, so "TextNivel" must match the child placed above. The
  // scale goes from 1 to 1.08 at half a second and back to 1 at the end, so the loop repeats
  // without a jump.
  swell->tracks.push_back({"TextNivel", {}, {}, {{0, {1, 1, 1}}, {0.5f, {1.08f, 1.08f, 1}}, {1, {1, 1, 1}}}});
  auto& animator = panel.add<engine::Animator>();
  animator.addState({"pulso", swell, 1.0f});
  comun.fondoFin = &panel;
}

}  // namespace torreta
