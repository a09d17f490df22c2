#pragma once
// The controller's skies: it starts every level under one of five.

#include "platform/core/Scene.h"

namespace torreta {

class ComunJuego;

// Gives the controller the camera's sky ("Main Camera" must exist) and the five materials.
void buildSkies(engine::Scene& scene, ComunJuego& comun);

}  // namespace torreta
