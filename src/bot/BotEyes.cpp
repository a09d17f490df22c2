/*
 * Takes one look at the scene and returns it as a View of sightings and radar blips. look() runs a
 * Looker through planes, bombs, parachutes and keys; each candidate goes through see(), which
 * drops it unless its centre is inside the camera's field of view and no triangle of the cabin
 * frame lies between. Radar blips skip that test and need only be active under an active radar.
 * The view's time stays at its default of 0 here.
 */
#include "bot/BotEyes.h"

#include <cmath>

#include "base/SceneContract.h"
#include "enemies/AvionEnemigosDerIzqN.h"
#include "enemies/Bomba.h"
#include "enemies/Bomba10.h"
#include "enemies/BombaIzqDer.h"
#include "enemies/Enemigo.h"
#include "enemies/Enemigo10.h"
#include "game/Energia.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "practice/AvionPruebasN.h"

namespace torreta::bot {
namespace {

using engine::SceneObject;
using engine::Vec3;

// These radii only travel with the sighting for the aim's tolerance; see() tests the object's
// centre, so a plane whose centre is off the screen goes unseen even if a wing would show.
constexpr float kPlaneRadius = 3.0f;
constexpr float kBossRadius = 6.0f;
constexpr float kBombRadius = 0.6f;
constexpr float kParachuteRadius = 1.5f;
constexpr float kKeyRadius = 0.5f;
// Radar points sit at this many times the world's x and z (bombs a little less: the same
// bearing, a shorter distance, which is all the bot reads of them).
constexpr float kRadarScale = 1.6f;

bool visible(const SceneObject& object) {
  return !object.removed() && object.activeInHierarchy();
}

// Segment p0-p1 against triangle a-b-c (Moller-Trumbore), ends excluded.
bool segmentHitsTriangle(Vec3 p0, Vec3 p1, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 dir = p1 - p0;
  const Vec3 e1 = b - a, e2 = c - a;
  const Vec3 h = glm::cross(dir, e2);
  const float det = glm::dot(e1, h);
  // A determinant near zero means the segment runs parallel to the triangle or the triangle has no
  // area; returning here also avoids dividing by zero.
  if (std::abs(det) < 1e-9f) return false;
  const float inv = 1.0f / det;
  const Vec3 s = p0 - a;
  const float u = inv * glm::dot(s, h);
  if (u < 0 || u > 1) return false;
  const Vec3 q = glm::cross(s, e1);
  const float v = inv * glm::dot(dir, q);
  if (v < 0 || u + v > 1) return false;
  const float t = inv * glm::dot(e2, q);
  // t is the fraction of the way from p0 to p1. Leaving out both ends keeps a triangle that
  // touches the camera or the point itself from counting as something between them.
  return t > 1e-4f && t < 1 - 1e-4f;
}

struct Looker {
  const engine::Scene& scene;
  View view;

  void see(const SceneObject& object, SeenKind kind, float radius, std::string keyName = {}) {
    const Vec3 at = object.position();
    // The frame test walks the mesh's triangles, so the cheaper screen test goes first and spares
    // it for points out of view.
    if (!onScreen(scene, at) || hiddenByCabinFrame(scene, at)) return;
    view.seen.push_back({object.id(), kind, at, radius, std::move(keyName)});
  }

  void planes() {
    for (SceneObject* o : scene.findAllWithTag(tags::kEnemigo)) {
      if (const auto* plane = o->get<Enemigo>(); plane && plane->energiaCoun > 0)
        see(*o, SeenKind::Plane, kPlaneRadius);
      // Objects under this tag may carry either component, and each has its own sign of being
      // alive: energy left for Enemigo, morirOn at 1 for this one.
      if (const auto* bomber = o->get<AvionEnemigosDerIzqN>(); bomber && bomber->morirOn == 1)
        see(*o, SeenKind::Plane, kPlaneRadius);
    }
    for (SceneObject* o : scene.findAllWithTag(tags::kEnemigo10))
      if (const auto* boss = o->get<Enemigo10>(); boss && boss->energiaCoun > 0)
        see(*o, SeenKind::Plane, kBossRadius);
    for (SceneObject* o : scene.findAllWithTag(tags::kAvionPrueba))
      if (const auto* target = o->get<AvionPruebasN>(); target && target->morirOn == 1)
        see(*o, SeenKind::Plane, kPlaneRadius);
  }

  // Only bombs on their way down: one still under its plane is part of the plane.
  void bombs() {
    for (SceneObject* o : scene.findAllWithTag(tags::kBomba))
      if (const auto* bomb = o->get<Bomba>(); bomb && bomb->solTarBomba == 1)
        see(*o, SeenKind::Bomb, kBombRadius);
    // The other two kinds of bomb have no release flag to check here: having the component is
    // enough.
    for (SceneObject* o : scene.findAllWithTag(tags::kBomba10))
      if (o->get<Bomba10>()) see(*o, SeenKind::Bomb, kBombRadius);
    for (SceneObject* o : scene.findAllWithTag(tags::kBombaIzqDer))
      if (o->get<BombaIzqDer>()) see(*o, SeenKind::Bomb, kBombRadius);
  }

  void parachutes() {
    // Only root objects are searched, so an Energia sitting on a child object is not seen.
    for (SceneObject* o : scene.roots())
      if (visible(*o) && o->get<Energia>()) see(*o, SeenKind::Parachute, kParachuteRadius);
  }

  void keys() {
    for (SceneObject* o : scene.findAllWithTag(tags::kTeclado)) see(*o, SeenKind::Key, kKeyRadius, o->name());
  }

  void radar() {
    const SceneObject* points = scene.find(names::kPuntosRadarPadre.name);
    if (!points || !visible(*points)) return;
    for (const SceneObject* point : points->children()) {
      if (!visible(*point) || !point->hasTag(tags::kPuntoRadar)) continue;
      // The local position leaves out where the radar itself hangs. Display y stands for world z,
      // hence atan2(x, y): a point at (1.6, 0) gives a bearing of 90 degrees and a distance of 1,
      // one at (0, 3.2) gives 0 degrees and 2.
      const Vec3 p = point->localPosition();
      view.blips.push_back({glm::degrees(std::atan2(p.x, p.y)), std::hypot(p.x, p.y) / kRadarScale});
    }
  }
};

}  // namespace

bool onScreen(const engine::Scene& scene, Vec3 point) {
  const engine::Camera* camera = engine::Camera::main(scene);
  if (!camera || !visible(camera->object())) return false;
  // Undoing the camera's rotation puts the point in camera space, where z is the depth ahead.
  const Vec3 local = glm::inverse(camera->object().rotation()) * (point - camera->object().position());
  if (local.z <= camera->nearPlane || local.z >= camera->farPlane) return false;
  // The field of view is vertical, and the width follows from the aspect. With 60 degrees at depth
  // 10 the half height is about 5.8 and the half width about 10.3.
  const float halfHeight = std::tan(glm::radians(camera->fieldOfView / 2)) * local.z;
  return std::abs(local.y) <= halfHeight && std::abs(local.x) <= halfHeight * kScreenAspect;
}

bool hiddenByCabinFrame(const engine::Scene& scene, Vec3 point) {
  const engine::Camera* camera = engine::Camera::main(scene);
  const SceneObject* frame = scene.find(names::kCabina.name);
  if (!camera || !frame || !visible(*frame)) return false;
  const auto* renderer = frame->get<engine::MeshRenderer>();
  if (!renderer || !renderer->mesh) return false;
  const engine::Mesh& mesh = *renderer->mesh;
  // Both ends move into the frame's local space once, so the mesh's vertices can be used as they
  // are stored.
  const Vec3 from = frame->inverseTransformPoint(camera->object().position());
  const Vec3 to = frame->inverseTransformPoint(point);
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    if (segmentHitsTriangle(from, to, mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                            mesh.positions[mesh.indices[i + 2]]))
      return true;
  return false;
}

View look(const engine::Scene& scene) {
  Looker looker{scene, {}};
  looker.planes();
  looker.bombs();
  looker.parachutes();
  looker.keys();
  looker.radar();
  return std::move(looker.view);
}

}  // namespace torreta::bot
