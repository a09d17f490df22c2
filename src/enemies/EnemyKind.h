#pragma once
// What every enemy kind honours, in one place (docs/ARCHITECTURE.md, "Adding an enemy kind"):
// its template marks its root with `markRoot` and gives it a radar dot with `addRadarDot`
// (turret/Radar.h); its components leave on `isCleanupSweep` and, for a kind that counts toward
// the wave, call `showDowned` when it is downed and `countDowned` when its wreck goes.

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace torreta {

class Match;

namespace enemyKind {

// Tags the template's root "enemigo": a shell that hits it scores (turret/Bala), the end of a
// game removes every copy (ComunJuego), the audio options retune its sounds (menus/AudioOpciones).
void markRoot(engine::SceneObject& root);

// Whether `volume` is one of the cleanup sweeps: "destruirFin" at the end of a game,
// "destruirNivel" when a boss falls (game/EndOfGame.cpp builds both). A kind removes itself
// (and its radar point) on meeting either.
bool isCleanupSweep(const engine::SceneObject& volume);

// The pitch an explosion's sound is played at, drawn for each one (planes, side bombers, the
// practice targets' wrecks), so that no two sound alike.
float explosionPitch(engine::Random& random);

// The wave's count on the HUD one less at once, as the kind is downed.
void showDowned(Match* match);
// The wave's count taken down on the controller, which sends the next plane or starts the next
// level (Match::NumeroEnemigos): once per copy, when its wreck goes.
void countDowned(Match* match);

}  // namespace enemyKind
}  // namespace torreta
