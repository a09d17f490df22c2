#include "enemies/CombatArea.h"

#include "game/SceneContract.h"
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

void slab(Scene& scene, SceneObject& parent, Vec3 centre, Vec3 size) {
  SceneObject& wall = scene.create("limiteAvion", &parent);
  wall.setTag(tags::kLimiteAvion);
  wall.setLocalPosition(centre);
  wall.add<engine::BoxCollider>().size = size;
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
  SceneObject& attack = scene.create("centroTorre");
  attack.setPosition(cabinCentre.position());
  auto& sphere = attack.add<engine::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = kAttackRadius;
  scene.create(names::kObjetivo2.name).setPosition(kAimPoint);
}

}  // namespace torreta
