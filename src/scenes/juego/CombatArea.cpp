#include "scenes/juego/CombatArea.h"

#include <memory>
#include <string>

#include "game/BotonFinJuego.h"
#include "game/ComunJuego.h"
#include "game/Destructor.h"
#include "game/DestructorNivel.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"
#include "scenes/assets/Sounds.h"
#include "scenes/juego/EnemyPlane.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The play area: inner faces of the walls at +-260, 100 thick, from -60 up to 200, a ceiling
// from 100 to 200 and a floor below -60. Every spawn of the planes starts inside.
constexpr float kInnerFace = 260.0f;
constexpr float kThickness = 100.0f;
constexpr float kWallBottom = -60.0f;
constexpr float kTop = 200.0f;
constexpr float kCeilingBottom = 100.0f;
constexpr float kAttackRadius = 40.0f;
constexpr Vec3 kAimPoint{11, 7, 0};

void slab(Scene& scene, SceneObject& parent, Vec3 centre, Vec3 size) {
  SceneObject& wall = scene.create("limiteAvion", &parent);
  wall.setTag("limiteAvion");
  wall.setLocalPosition(centre);
  wall.add<engine::BoxCollider>().size = size;
}

void buildBoundary(Scene& scene) {
  SceneObject& boundary = scene.create("limitesJuego");
  const float outer = kInnerFace + kThickness;
  const float wallHeight = kTop - kWallBottom;
  const float wallY = (kTop + kWallBottom) / 2;
  const float middle = kInnerFace + kThickness / 2;
  slab(scene, boundary, {middle, wallY, 0}, {kThickness, wallHeight, 2 * outer});
  slab(scene, boundary, {-middle, wallY, 0}, {kThickness, wallHeight, 2 * outer});
  slab(scene, boundary, {0, wallY, middle}, {2 * outer, wallHeight, kThickness});
  slab(scene, boundary, {0, wallY, -middle}, {2 * outer, wallHeight, kThickness});
  slab(scene, boundary, {0, (kTop + kCeilingBottom) / 2, 0}, {2 * outer, kTop - kCeilingBottom, 2 * outer});
  // A floor under the walls ends the bullets and shells that miss downward.
  slab(scene, boundary, {0, kWallBottom - kThickness / 2, 0}, {2 * outer, kThickness, 2 * outer});
}

void buildAttackVolumes(Scene& scene, SceneObject& comunObject) {
  SceneObject& attack = scene.create("centroTorre");
  attack.setPosition(comunObject.position());
  auto& sphere = attack.add<engine::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = kAttackRadius;
  scene.create("objetivo2").setPosition(kAimPoint);
}

// The two cleanup volumes: flat trigger slabs wider than the play area that sweep the sky from
// below, the game-over one once at the end of the first game, the level one at every level
// change. Both are inactive at load; the controller switches them on.
template <class Sweep>
SceneObject& makeSweep(Scene& scene, const char* name, const char* tag) {
  SceneObject& sweep = scene.create(name);
  sweep.setTag(tag);
  auto& slab = sweep.add<engine::BoxCollider>();
  slab.isTrigger = true;
  slab.size = {2 * (kInnerFace + kThickness), 10, 2 * (kInnerFace + kThickness)};
  sweep.add<Sweep>();
  sweep.setActive(false);
  return sweep;
}

void ensureCleanupObjects(Scene& scene, ComunJuego& comun) {
  if (!comun.destructor) comun.destructor = &makeSweep<Destructor>(scene, "destructor", "destruirFin");
  if (!comun.destructorNivel)
    comun.destructorNivel = &makeSweep<DestructorNivel>(scene, "destructorNivel", "destruirNivel");
}

struct CombatSounds {
  PlaneSounds avion;
  engine::AudioClipRef balaPasa;
  engine::AudioClipRef finJuego;
  engine::AudioClipRef metralleta;
  engine::AudioClipRef impacto;
  engine::AudioClipRef cristalRoto;
};

CombatSounds combatSounds() {
  namespace s = sounds;
  return {{s::planeEngine(), s::planeFalling(), s::enemyGunShot(), s::explosion()},
          s::bulletPassing(),
          s::gameOver(),
          s::machineGun(),
          s::glassHit(),
          s::glassCrack()};
}

constexpr int kShotMarks = 30;
constexpr int kGlassImages = 8;

SceneObject& uiChild(Scene& scene, SceneObject& parent, const char* name, engine::Vec2 at) {
  SceneObject& made = scene.create(name, &parent);
  made.setLocalPosition({at.x, at.y, 0});
  return made;
}

engine::Image& addImage(SceneObject& object, engine::Vec2 size, engine::Color color, const char* sprite) {
  auto& image = object.add<engine::Image>();
  image.size = size;
  image.color = color;
  image.sprite = sprite;
  return image;
}

void addSoundOn(SceneObject& object, engine::AudioClipRef clip, bool onActivation) {
  auto& source = object.add<engine::AudioSource>();
  source.clip = std::move(clip);
  source.playOnActivation = onActivation;
}

// The burst's shot marks, spread over the glass; each one moves on from where it was.
void buildShotMarks(Scene& scene, SceneObject& panel, BotonFinJuego& burst, const CombatSounds& sounds) {
  SceneObject& marks = uiChild(scene, panel, "disparos", {0, 0});
  for (int i = 0; i < kShotMarks; ++i) {
    const float x = static_cast<float>((i * 137) % 1000 - 500);
    const float y = static_cast<float>((i * 89) % 500 - 250);
    SceneObject& mark = uiChild(scene, marks, ("disparo" + std::to_string(i)).c_str(), {x, y});
    addImage(mark, {36, 36}, engine::Color{0.9f, 0.95f, 1.0f, 0.9f}, "circle");
    addSoundOn(mark, sounds.impacto, true);
  }
  burst.disparos = &marks;
}

// Eight panes of glass that a burst after a game without a record breaks.
void buildGlassImages(Scene& scene, SceneObject& panel, BotonFinJuego& burst, const CombatSounds& sounds) {
  SceneObject& panes = uiChild(scene, panel, "agujeros", {0, 0});
  for (int i = 0; i < kGlassImages; ++i) {
    const engine::Vec2 at{-480.0f + 320.0f * static_cast<float>(i % 4), i < 4 ? 180.0f : -180.0f};
    SceneObject& pane = uiChild(scene, panes, ("cristal" + std::to_string(i)).c_str(), at);
    burst.agujeros.push_back(&addImage(pane, {300, 340}, engine::Color{0.7f, 0.85f, 1.0f, 0.15f}, "square"));
    SceneObject& crack = uiChild(scene, pane, "rotura", {0, 0});
    addImage(crack, {300, 340}, engine::Color{0.9f, 0.95f, 1.0f, 0.6f}, "crack");
    addSoundOn(crack, sounds.cristalRoto, true);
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

void buildEndOfGameButton(Scene& scene, ComunJuego& comun, const CombatSounds& sounds) {
  SceneObject& canvasObject = scene.create("CanvasFinJuego");
  canvasObject.add<engine::Canvas>().sortOrder = 20;
  SceneObject& button = uiChild(scene, canvasObject, "btnFinJuego", {0, -220});
  addImage(button, {420, 110}, engine::Color{0.1f, 0.1f, 0.1f, 0.8f}, "square");
  auto& press = button.add<engine::Button>();
  press.size = {420, 110};
  press.onClick = [] { torretaN::instancia.ifPresent("btnFinJuego", [](torretaN& t) { t.BtnFinJuego(); }); };
  // Switched on when the game ends with a new record: it sounds as it comes on.
  auto& buttonSound = button.add<engine::AudioSource>();
  buttonSound.clip = sounds::menuClick();
  buttonSound.playOnActivation = true;
  buttonSound.setEnabled(false);
  SceneObject& label = uiChild(scene, button, "texto", {0, 0});
  auto& text = label.add<engine::Text>();
  text.size = {400, 90};
  text.text = scene.engine().app().systemLanguage() == "Spanish" ? "CONTINUAR" : "CONTINUE";
  SceneObject& panel = uiChild(scene, button, "panelFinJuego", {0, 220});
  auto& burst = panel.add<BotonFinJuego>();
  auto& gun = panel.add<engine::AudioSource>();
  gun.clip = sounds.metralleta;
  burst.metralleta = &gun;
  buildGlassImages(scene, panel, burst, sounds);
  buildShotMarks(scene, panel, burst, sounds);
  buildPanelAnimator(panel);
  button.setActive(false);
  comun.btnFinJuego = &button;
}

}  // namespace

void buildCombatArea(Scene& scene, ComunJuego& comun) {
  const CombatSounds sounds = combatSounds();
  buildBoundary(scene);
  buildAttackVolumes(scene, comun.object());
  ensureCleanupObjects(scene, comun);
  comun.instanAvion = makePlaneTemplate(planeTemplateA(), sounds.avion);
  comun.instanAvion1 = makePlaneTemplate(planeTemplateB(), sounds.avion);
  comun.audBalaPasa = sounds.balaPasa;
  comun.audFinJuego = sounds.finJuego;
  buildEndOfGameButton(scene, comun, sounds);
}

}  // namespace torreta
