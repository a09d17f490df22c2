#include "bot/GameRecorder.h"

#include <cmath>
#include <vector>

#include "enemies/AvionEnemigosDerIzqN.h"
#include "enemies/Enemigo.h"
#include "enemies/Enemigo10.h"
#include "game/ComunJuego.h"
#include "game/SceneContract.h"
#include "platform/core/SceneObject.h"
#include "practice/AvionPruebasN.h"
#include "turret/Cabin.h"

namespace torreta::bot {
namespace {

using engine::SceneObject;
using engine::Vec3;

// A shell that ends inside these bounds met something; the walls stand just beyond them.
constexpr float kWallInside = 257.0f;
constexpr float kCeilingInside = 98.0f;
// A bomb that ends this close to the cabin reached it; one that ends this close to a shell was
// shot.
constexpr float kReachedCabin = 7.0f;
constexpr float kShellNearBomb = 4.0f;

bool aliveNow(const SceneObject& o) {
  if (const auto* p = o.get<Enemigo>()) return p->energiaCoun > 0;
  if (const auto* p = o.get<AvionEnemigosDerIzqN>()) return p->morirOn == 1;
  if (const auto* p = o.get<Enemigo10>()) return p->energiaCoun > 0;
  if (const auto* p = o.get<AvionPruebasN>()) return p->morirOn == 1;
  return false;
}

}  // namespace

void GameRecorder::followShells(engine::Scene& scene) {
  for (SceneObject* o : scene.findAllWithTag(tags::kBala)) {
    auto [it, fresh] = shells_.try_emplace(o->id(), Tracked{o, o->position(), "", true});
    if (fresh) ++record_.shotsFired;
    it->second.lastSeen = o->position();
  }
  for (auto it = shells_.begin(); it != shells_.end();) {
    if (it->second.object) {
      ++it;
      continue;
    }
    const Vec3 p = it->second.lastSeen;
    if (std::abs(p.x) < kWallInside && std::abs(p.z) < kWallInside && p.y < kCeilingInside)
      ++record_.shotsHit;
    it = shells_.erase(it);
  }
}

std::string GameRecorder::followBombs(engine::Scene& scene) {
  const std::pair<const char*, const char*> kinds[] = {
      {tags::kBomba, "bombs"}, {tags::kBomba10, "boss bombs"}, {tags::kBombaIzqDer, "side bombers"}};
  for (const auto& [tag, kind] : kinds)
    for (SceneObject* o : scene.findAllWithTag(tag)) {
      auto [it, fresh] = bombs_.try_emplace(o->id(), Tracked{o, o->position(), kind, true});
      it->second.lastSeen = o->position();
    }
  std::string reached;
  for (auto it = bombs_.begin(); it != bombs_.end();) {
    if (it->second.object) {
      ++it;
      continue;
    }
    const Vec3 p = it->second.lastSeen;
    if (glm::distance(p, cabin::kCentre) < kReachedCabin) {
      reached = it->second.kind;
    } else {
      for (const auto& [id, shell] : shells_)
        if (glm::distance(shell.lastSeen, p) < kShellNearBomb) {
          ++record_.bombsShot;
          break;
        }
    }
    it = bombs_.erase(it);
  }
  return reached;
}

void GameRecorder::followPlanes(engine::Scene& scene) {
  std::vector<SceneObject*> planes = scene.findAllWithTag(tags::kEnemigo);
  for (const char* tag : {tags::kEnemigo10, tags::kAvionPrueba})
    for (SceneObject* o : scene.findAllWithTag(tag)) planes.push_back(o);
  for (SceneObject* o : planes) {
    auto [it, fresh] = planes_.try_emplace(o->id(), Tracked{o, o->position(), "", aliveNow(*o)});
    const bool alive = aliveNow(*o);
    if (it->second.alive && !alive) ++record_.planesDowned;
    it->second.alive = alive;
  }
  std::erase_if(planes_, [](const auto& entry) { return !entry.second.object; });
}

void GameRecorder::observe(engine::Scene& scene, float dt) {
  SceneObject* comunObject = scene.find(names::kComunJuego.name);
  const ComunJuego* comun = comunObject ? comunObject->get<ComunJuego>() : nullptr;
  if (!comun) return;
  // Bombs are settled before shells: a bomb shot this frame is matched with where the shell
  // that met it was last seen.
  const std::string bombAtCabin = followBombs(scene);
  followShells(scene);
  followPlanes(scene);
  if (lives_ < 0) lives_ = comun->vida;
  for (; lives_ > comun->vida; --lives_) {
    if (bombAtCabin.empty())
      ++record_.livesLostToBullets;
    else
      ++record_.livesLostToBombs;
    record_.endedBy = bombAtCabin.empty() ? "bullets" : bombAtCabin;
  }
  lives_ = comun->vida;
  record_.level = std::max(record_.level, comun->nivel());
  record_.points = comun->puntos;
  if (comun->terminaJuego == 1) {
    started_ = true;
    record_.gameSeconds += dt;
  } else if (started_) {
    over_ = true;
  }
}

}  // namespace torreta::bot
