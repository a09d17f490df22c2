#pragma once
// The enemy side of the game scene "juego": the boundary of the play area (sides and ceiling),
// "centroTorre", "objetivo2", the plane templates and everything they carry, the end-of-game button
// with its panel. Fills the game controller's fields that refer to them.

#include "platform/core/Scene.h"

namespace torreta {

class ComunJuego;

void buildCombatArea(engine::Scene& scene, ComunJuego& comun);

}  // namespace torreta
