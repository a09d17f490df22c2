#include "enemies/CombatArea.h"

#include "base/GameRules.h"
#include "base/SceneContract.h"
#include "platform/physics/Collider.h"

namespace torreta {

using combatArea::kInnerFace;
using combatArea::kThickness;
using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The play area: inner faces of the walls at +-260, 100 thick, from -60 up to 200, a ceiling
// from 100 to 200 and a floor below -60. Every spawn of the planes starts inside.
constexpr float kWallBottom = -60.0f;
constexpr float kTop = 200.0f;
constexpr float kCeilingBottom = 100.0f;
constexpr float kAttackRadius = 40.0f;
constexpr Vec3 kAimPoint{11, 7, 0};
constexpr int kReleaseVolumes = 12;
constexpr float kReleaseRadius = 110.0f;
constexpr float kReleaseHeight = 45.0f;
constexpr Vec3 kReleaseVolume{62, 90, 20};  // along the ring, up, across it: the ring is closed

void slab(Scene& scene, SceneObject& parent, Vec3 centre, Vec3 size) {
  SceneObject& wall = scene.create("limiteAvion", &parent);
  wall.setTag(tags::kLimiteAvion);
  wall.setLocalPosition(centre);
  auto& box = wall.add<engine::BoxCollider>();
  box.size = size;
  box.mask = layers::kWorldAndSensors;
}

}  // namespace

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

void buildAttackVolumes(Scene& scene, const SceneObject& cabinCentre) {
  SceneObject& attack = scene.create(names::kCentroTorre.name);
  attack.setPosition(cabinCentre.position());
  auto& sphere = attack.add<engine::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = kAttackRadius;
  sphere.mask = layers::kWorldAndSensors;
  scene.create(names::kObjetivo2.name).setPosition(kAimPoint);
}

// A ring of tall volumes named "SueltaBomba" round the turret that every plane flying in or out
// crosses; its sensor drops the bomb there one time in ten. Far enough out that a bomb dropped
// there falls for some seven seconds, time to shoot it.
void buildBombReleaseVolumes(Scene& scene) {
  SceneObject& ring = scene.create("zonasSueltaBomba");
  for (int i = 0; i < kReleaseVolumes; ++i) {
    SceneObject& volume = scene.create(names::kSueltaBomba.name, &ring);
    const float bearing = 360.0f * static_cast<float>(i) / kReleaseVolumes;
    volume.setLocalEuler({0, bearing, 0});
    volume.setLocalPosition(volume.localRotation() * Vec3{0, kReleaseHeight, kReleaseRadius});
    auto& box = volume.add<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = kReleaseVolume;
    box.mask = layers::kWorldAndSensors;
  }
}

void buildBomberLine(Scene& scene) {
  buildPlacementLine(scene, 0, combatArea::kLineaHeight);
}

SceneObject& buildPlacementLine(Scene& scene, float pivotHeight, float lineaHeight) {
  SceneObject& pivot = scene.create(names::kLineaAvionPrueba.name);
  pivot.setLocalPosition({0, pivotHeight, 0});
  scene.create(names::kLinea.name, &pivot).setLocalPosition({0, lineaHeight, 0});
  return pivot;
}

int placeOnCircle(SceneObject& plane, SceneObject* pivot, SceneObject* line, engine::Random& random) {
  const auto draw = [&random](rules::Range range) { return random.range(range.min, range.max); };
  const int bearing = draw(rules::kRumboCirculo);
  int distance = 0;
  if (pivot && line) {
    const Vec3 turned = pivot->localEuler();
    pivot->setLocalEuler({turned.x, static_cast<float>(bearing), turned.z});
    plane.setParentKeepLocal(line);
    plane.setLocalPosition({0, 0, 0});
    plane.setLocalEuler({0, 0, 0});
    distance = draw(rules::kDistanciaCirculo);
    const Vec3 at = line->position();
    plane.setLocalPosition({at.x, at.y, static_cast<float>(distance)});
    plane.setParentKeepWorld(nullptr);
  } else {
    distance = draw(rules::kDistanciaCirculo);
  }
  return distance < rules::kCirculoInterior ? draw(rules::kVelocidadInterior)
                                            : draw(rules::kVelocidadExterior);
}

}  // namespace torreta
