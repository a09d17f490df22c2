/*
 * Builds a game's record by comparing each frame with what was kept from the one before. observe()
 * first follows bombs and practice targets, then uses the bomb result to put a cause to any drop
 * in lives, and copies the rest from the game's tally. It does nothing while the scene has no
 * ComunJuego.
 */
#include "bot/GameRecorder.h"

#include <algorithm>
#include <vector>

#include "base/GameTally.h"
#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/core/SceneObject.h"
#include "practice/AvionPruebasN.h"
#include "turret/Cabin.h"

namespace torreta::bot {
namespace {

using engine::SceneObject;
using engine::Vec3;

// A bomb that ends this close to the cabin reached it.
constexpr float kReachedCabin = 7.0f;

}  // namespace

std::string GameRecorder::followBombs(engine::Scene& scene) {
  const std::pair<const char*, const char*> kinds[] = {
      {tags::kBomba, "bombs"}, {tags::kBomba10, "boss bombs"}, {tags::kBombaIzqDer, "side bombers"}};
  for (const auto& [tag, kind] : kinds)
    for (SceneObject* o : scene.findAllWithTag(tag)) {
      // Inserts only on first sight; the next line refreshes the position each frame, because a
      // bomb that is gone can no longer be asked for it.
      auto [it, fresh] = bombs_.try_emplace(o->id(), Tracked{o, o->position(), kind});
      it->second.lastSeen = o->position();
    }
  std::string reached;
  for (auto it = bombs_.begin(); it != bombs_.end();) {
    if (it->second.object) {
      ++it;
      continue;
    }
    const Vec3 p = it->second.lastSeen;
    // If several bombs end near the cabin in one frame, the one with the highest id names the
    // threat.
    if (glm::distance(p, cabin::kCentre) < kReachedCabin) reached = it->second.kind;
    it = bombs_.erase(it);
  }
  return reached;
}

// The practice range's targets are not in the game's tally: each is downed by one hit.
void GameRecorder::followTargets(engine::Scene& scene) {
  for (SceneObject* o : scene.findAllWithTag(tags::kAvionPrueba)) {
    const auto* target = o->get<AvionPruebasN>();
    if (!target) continue;
    const bool alive = target->morirOn == 1;
    auto [it, fresh] = targets_.try_emplace(o->id(), Tracked{o, o->position(), "", alive});
    // Counts only the change from alive to downed, so a target is counted once, and one first seen
    // already down is not counted.
    if (it->second.alive && !alive) ++targetsDowned_;
    it->second.alive = alive;
  }
  std::erase_if(targets_, [](const auto& entry) { return !entry.second.object; });
}

void GameRecorder::observe(engine::Scene& scene, float dt) {
  SceneObject* comunObject = scene.find(names::kComunJuego.name);
  const ComunJuego* comun = comunObject ? comunObject->get<ComunJuego>() : nullptr;
  if (!comun) return;
  const std::string bombAtCabin = followBombs(scene);
  followTargets(scene);
  if (lives_ < 0) lives_ = comun->vida;
  // Going from 3 lives to 1 in a frame runs this twice, with the same cause for both. Gained lives
  // skip the loop and become the new baseline below.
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
  // What the game counts itself.
  const GameTally& tally = comun->tally;
  record_.planesDowned = tally.planes + tally.sideBombers + tally.bosses + targetsDowned_;
  record_.bombsShot = tally.bombs;
  record_.shotsFired = tally.shots;
  // The cap keeps accuracy from passing 1.
  record_.shotsHit = std::min(tally.hits + targetsDowned_, tally.shots);
  if (comun->terminaJuego == 1) {
    started_ = true;
    record_.gameSeconds += dt;
  } else if (started_) {
    // The game counts as over only after it has been seen running, so a wait before the start does
    // not end it.
    over_ = true;
  }
}

}  // namespace torreta::bot
