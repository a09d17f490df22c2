#include "game/EndOfGame.h"

#include <memory>
#include <string>
#include <utility>

#include "base/Language.h"
#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "content/sounds/Sounds.h"
#include "enemies/CombatArea.h"
#include "game/BotonFinJuego.h"
#include "game/ComunJuego.h"
#include "game/Destructor.h"
#include "game/DestructorNivel.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Scene;
using engine::SceneObject;
using ui::addImage;
using ui::place;

namespace {

// The two cleanup volumes: flat trigger slabs wider than the play area that sweep the sky from
// below, the game-over one once at the end of the first game, the level one at every level
// change. Both are inactive at load; the controller switches them on.
template <class Sweep>
SceneObject& makeSweep(Scene& scene, const char* name, const char* tag) {
  SceneObject& sweep = scene.create(name);
  sweep.setTag(tag);
  auto& slab = sweep.add<engine::BoxCollider>();
  slab.isTrigger = true;
  slab.size = {2 * combatArea::kOuterHalfWidth, 10, 2 * combatArea::kOuterHalfWidth};
  slab.mask = layers::kWorldAndSensors;
  sweep.add<Sweep>();
  sweep.setActive(false);
  return sweep;
}

}  // namespace

void buildCleanupSweeps(Scene& scene, ComunJuego& comun) {
  if (!comun.destructor) comun.destructor = &makeSweep<Destructor>(scene, "destructor", tags::kDestruirFin);
  if (!comun.destructorNivel)
    comun.destructorNivel = &makeSweep<DestructorNivel>(scene, "destructorNivel", tags::kDestruirNivel);
}

namespace {

constexpr int kShotMarks = 30;
constexpr int kGlassImages = 8;

void addSoundOn(SceneObject& object, engine::AudioClipRef clip, bool onActivation) {
  auto& source = object.add<engine::AudioSource>();
  source.clip = std::move(clip);
  source.playOnActivation = onActivation;
}

// The burst's shot marks, spread over the glass; each one moves on from where it was.
void buildShotMarks(Scene& scene, SceneObject& panel, BotonFinJuego& burst) {
  SceneObject& marks = place(scene, panel, "disparos", {0, 0});
  for (int i = 0; i < kShotMarks; ++i) {
    const float x = static_cast<float>((i * 137) % 1000 - 500);
    const float y = static_cast<float>((i * 89) % 500 - 250);
    SceneObject& mark = place(scene, marks, "disparo" + std::to_string(i), {x, y});
    addImage(mark, {36, 36}, engine::Color{0.9f, 0.95f, 1.0f, 0.9f}, "circle");
    addSoundOn(mark, sounds::glassHit(), true);
  }
  burst.disparos = &marks;
}

// Eight panes of glass that a burst after a game without a record breaks.
void buildGlassImages(Scene& scene, SceneObject& panel, BotonFinJuego& burst) {
  SceneObject& panes = place(scene, panel, "agujeros", {0, 0});
  for (int i = 0; i < kGlassImages; ++i) {
    const engine::Vec2 at{-480.0f + 320.0f * static_cast<float>(i % 4), i < 4 ? 180.0f : -180.0f};
    SceneObject& pane = place(scene, panes, "cristal" + std::to_string(i), at);
    // The outer panes reach the screen's edges on any shape of window.
    engine::Image& glass = addImage(pane, {300, 340}, engine::Color{0.7f, 0.85f, 1.0f, 0.15f}, "square");
    glass.reachesScreenEdges = true;
    burst.agujeros.push_back(&glass);
    SceneObject& crack = place(scene, pane, "rotura", {0, 0});
    addImage(crack, {300, 340}, engine::Color{0.9f, 0.95f, 1.0f, 0.6f}, "crack").reachesScreenEdges = true;
    addSoundOn(crack, sounds::glassCrack(), true);
    crack.setActive(false);
  }
}

// The panel's controller fires the burst half a second after it shows; "finJuego" 3 (set by
// the burst after its 21st shot) lets it settle.
void buildPanelAnimator(SceneObject& panel) {
  auto& anim = panel.add<engine::Animator>();
  auto burstClip = std::make_shared<engine::AnimationClip>();
  burstClip->name = "finJuegoRafaga";
  burstClip->length = 1.0f;
  burstClip->events.push_back({0.5f, "DisparoCristal"});
  anim.addState({"rafaga", burstClip, 1.0f});
  anim.addState({"quieto", nullptr, 1.0f});
  anim.addTransition(
      {"rafaga", "quieto", [](const engine::Animator& a) { return a.getInt("finJuego") == 3; }});
}

}  // namespace

void buildEndOfGameButton(Scene& scene, ComunJuego& comun) {
  SceneObject& canvasObject = scene.create(names::kCanvasFinJuego.name);
  canvasObject.add<engine::Canvas>().sortOrder = ui::kOverBannerOrder;  // the glass hides the banner
  SceneObject& button = place(scene, canvasObject, "btnFinJuego", {0, -220});
  addImage(button, {420, 110}, engine::Color{0.1f, 0.1f, 0.1f, 0.8f}, "square");
  auto& press = button.add<engine::Button>();
  press.size = {420, 110};
  press.onClick = [] { torretaN::instancia.ifPresent("btnFinJuego", [](torretaN& t) { t.BtnFinJuego(); }); };
  // Switched on when the game ends with a new record: it sounds as it comes on.
  auto& buttonSound = button.add<engine::AudioSource>();
  buttonSound.clip = sounds::menuClick();
  buttonSound.playOnActivation = true;
  buttonSound.setEnabled(false);
  SceneObject& label = place(scene, button, "texto", {0, 0});
  auto& text = label.add<engine::Text>();
  text.size = {400, 90};
  text.text = isSpanish(scene) ? "CONTINUAR" : "CONTINUE";
  SceneObject& panel = place(scene, button, names::kPanelFinJuego.name, {0, 220});
  auto& burst = panel.add<BotonFinJuego>();
  auto& gun = panel.add<engine::AudioSource>();
  gun.clip = sounds::machineGun();
  burst.metralleta = &gun;
  buildGlassImages(scene, panel, burst);
  buildShotMarks(scene, panel, burst);
  buildPanelAnimator(panel);
  button.setActive(false);
  comun.btnFinJuego = &button;
}

}  // namespace torreta
