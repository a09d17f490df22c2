#pragma once
// The game scene "juego", built in code.

#include "platform/core/Scene.h"

namespace torreta {

void buildJuego(engine::Scene& scene);

}  // namespace torreta
