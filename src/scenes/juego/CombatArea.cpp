#include "scenes/juego/CombatArea.h"

#include "game/ComunJuego.h"

namespace torreta {

void buildCombatArea(engine::Scene& /*scene*/, ComunJuego& /*comun*/) {}

}  // namespace torreta
