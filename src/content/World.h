#pragma once
// The world around the player shared by every scene: five sky materials and the ground with the
// sun.

#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"

namespace torreta {

// The five sky materials: day, evening, overcast, dawn, night.
std::vector<engine::MaterialRef> makeSkies();
// The ground "suelo" (its land is the front end's to draw) and the sun "sol".
void buildGround(engine::Scene& scene);

}  // namespace torreta
