/*
 * Builds the menu's plane from box pieces under the caller's pivot. Three groups, the wings and
 * the body, hang from "avion", and the propeller hangs from the body. One material is made first
 * and shared by the livery boxes, so changing its texture repaints them together. The returned
 * struct points at objects the scene holds, so its pointers are good only while those objects
 * exist.
 */
#include "menus/MenuPlane.h"

#include <cmath>
#include <memory>

#include "base/SceneContract.h"
#include "content/Parts.h"
#include "content/sounds/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderables.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

// A piece of the plane: a box in the plane's material with a collider and a kinematic body.
void piece(SceneObject& group, const char* name, Vec3 at, Vec3 size, const engine::MaterialRef& material) {
  SceneObject& part = parts::child(group, name, at);
  auto& renderer = part.add<engine::MeshRenderer>();
  renderer.mesh = engine::meshes::box(size, Color::white());
  renderer.sharedMaterial = material;
  part.add<engine::BoxCollider>().size = size;
  auto& body = part.add<engine::RigidBody>();
  body.mass = 1;
  // Kinematic keeps the piece where its parent carries it; gravity takes hold only once this is
  // switched off.
  body.setKinematic(true);
}

}  // namespace

std::vector<engine::TextureRef> menuPlaneLiveries() {
  // Olive with darker blotches, and red with white bands.
  auto olive = engine::makeTexture("libreaVerde", 64, 64, [](int x, int y) {
    // The sum runs from -2 to 2, and above 0.6 is dark. At (0, 0) it is 0, light olive; at (5, 0)
    // it is about 1.0 + 0.52 = 1.52, a blotch.
    const float blotch = std::sin(x * 0.31f) * std::cos(y * 0.23f) + std::sin((x + 2 * y) * 0.11f);
    return blotch > 0.6f ? Color{0.25f, 0.3f, 0.16f, 1} : Color{0.45f, 0.5f, 0.28f, 1};
  });
  auto red = engine::makeTexture("libreaRoja", 64, 64, [](int x, int) {
    // Bands are 8 pixels wide: x 0 to 7 is red, 8 to 15 white. The 64 pixels hold four pairs, so
    // the pattern repeats without a seam.
    return (x / 8) % 2 == 0 ? Color{0.8f, 0.12f, 0.1f, 1} : Color{0.95f, 0.93f, 0.9f, 1};
  });
  return {olive, red};
}

MenuPlane buildMenuPlane(SceneObject& pivot, float radius) {
  MenuPlane plane;
  plane.material = std::make_shared<engine::Material>();
  plane.material->name = "matAvion";
  plane.liveries = menuPlaneLiveries();
  plane.material->mainTexture = plane.liveries[0];

  SceneObject& avion = parts::child(pivot, "avion", {radius, 0, 0});
  // Enlarges the children but not the distance from the pivot: a piece at x = 1.6 lies 1.6 * 1.4 =
  // 2.24 out, while `radius` stays in the pivot's units.
  avion.setLocalScale({1.4f, 1.4f, 1.4f});
  auto& motor = parts::addWorldSound(avion, sounds::planeEngine(), true);
  motor.playOnActivation = true;

  SceneObject& right = parts::child(avion, menuPlaneParts::kAlaDer);
  // The inner box spans x 0.6 to 2.6, starting at the fuselage's side (1.2 / 2), and the outer one
  // 2.55 to 4.05, so they overlap slightly and leave no gap. The left wing mirrors this.
  piece(right, "alaDer1", {1.6f, 0, 0.3f}, {2.0f, 0.2f, 1.6f}, plane.material);
  piece(right, "alaDer2", {3.3f, 0, 0.3f}, {1.5f, 0.2f, 1.4f}, plane.material);
  SceneObject& left = parts::child(avion, menuPlaneParts::kAlaIzq);
  piece(left, "alaIzq1", {-1.6f, 0, 0.3f}, {2.0f, 0.2f, 1.6f}, plane.material);
  piece(left, "alaIzq2", {-3.3f, 0, 0.3f}, {1.5f, 0.2f, 1.4f}, plane.material);
  SceneObject& body = parts::child(avion, menuPlaneParts::kCentro);
  piece(body, "fuselaje", {0, 0, 0}, {1.2f, 1.2f, 5.0f}, plane.material);
  piece(body, "estabilizador", {0, 0.2f, -2.2f}, {3.0f, 0.15f, 0.8f}, plane.material);
  piece(body, "deriva", {0, 0.7f, -2.2f}, {0.15f, 1.0f, 0.8f}, plane.material);
  piece(body, "cabina", {0, 0.75f, 0.6f}, {0.8f, 0.4f, 1.2f}, plane.material);

  // The propeller is a piece of the body, so that it falls with the rest when the plane breaks up.
  SceneObject& hub = parts::child(body, "elice", {0, 0, 2.6f});
  const Color dark{0.15f, 0.15f, 0.15f, 1};
  parts::boxPart(hub, "pala", {0, 0, 0}, {2.4f, 0.2f, 0.05f}, dark);
  parts::boxPart(hub, "pala1", {0, 0, 0}, {0.2f, 2.4f, 0.05f}, dark);
  // One collider and one body on the hub cover both blades, so they spin and fall as one piece.
  hub.add<engine::BoxCollider>().size = {2.4f, 2.4f, 0.05f};
  auto& hubBody = hub.add<engine::RigidBody>();
  hubBody.mass = 1;
  hubBody.setKinematic(true);

  SceneObject& bang = parts::child(avion, menuPlaneParts::kExplosion);
  auto& burst = bang.add<engine::ParticleEffect>();
  burst.burst = 80;
  burst.lifetime = 1.5f;
  burst.speed = 8;
  burst.size = 1.8f;
  burst.sizeGrowth = 1.5f;
  burst.color = {1.0f, 0.6f, 0.1f, 1};
  parts::addWorldSound(bang, sounds::explosion()).playOnActivation = true;
  bang.setActive(false);

  plane.avion = &avion;
  plane.elice = &hub;
  return plane;
}

}  // namespace torreta
