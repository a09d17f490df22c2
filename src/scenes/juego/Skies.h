#pragma once
// The world around the cabin: five skies for the controller to choose from, the ground and the
// sun.

#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"

namespace torreta {

class ComunJuego;

// The five sky materials: day, evening, overcast, dawn, night.
std::vector<engine::MaterialRef> makeSkies();
// Gives the controller the camera's sky ("Main Camera" must exist) and the five materials.
void buildSkies(engine::Scene& scene, ComunJuego& comun);
void buildGround(engine::Scene& scene);

}  // namespace torreta
