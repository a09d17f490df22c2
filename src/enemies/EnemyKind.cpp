/*
 * Marks enemy roots, recognises the cleanup volumes and passes a downed enemy on to the Match.
 */
#include "enemies/EnemyKind.h"

#include <string>

#include "base/Match.h"
#include "base/SceneContract.h"

namespace torreta::enemyKind {

void markRoot(engine::SceneObject& root) {
  root.setTag(tags::kEnemigo);
}

bool isCleanupSweep(const engine::SceneObject& volume) {
  return volume.hasTag(tags::kDestruirFin) || volume.hasTag(tags::kDestruirNivel);
}

float explosionPitch(engine::Random& random) {
  return random.range(0.5f, 1.5f);
}

void showDowned(Match* match) {
  // Lowers only the text: two planes downed while nuEnemigoRefe is still 4 both show 3.
  if (match && match->textEnemigo) match->textEnemigo->text = std::to_string(match->nuEnemigoRefe - 1);
}

void countDowned(Match* match) {
  if (match) match->NumeroEnemigos();
}

}  // namespace torreta::enemyKind
