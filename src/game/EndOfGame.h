#pragma once
// What ends a game and a level in "juego": the two cleanup sweeps (tags "destruirFin" and
// "destruirNivel") and the end-of-game button "btnFinJuego" on its own canvas, with the burst of
// shots and the panes of glass of its panel.

#include "platform/core/Scene.h"

namespace torreta {

class ComunJuego;

// Makes the sweeps the controller has not been given yet; both start inactive.
void buildCleanupSweeps(engine::Scene& scene, ComunJuego& comun);
void buildEndOfGameButton(engine::Scene& scene, ComunJuego& comun);

}  // namespace torreta
