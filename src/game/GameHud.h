#pragma once
// The controller's pieces of the head-up display of "juego", on the screen canvas of 1280 x 720:
// the glass holes "CristalBalas", the life bar "VidaImg", the counters and labels, the name
// display and the level banner with its panel. Each fills the controller's fields that point
// at it.

#include "platform/core/Scene.h"

namespace torreta {

class ComunJuego;

void buildGlassHoles(engine::Scene& scene, engine::SceneObject& canvas);
void buildCounters(engine::Scene& scene, engine::SceneObject& canvas, ComunJuego& comun);
void buildNameDisplay(engine::Scene& scene, engine::SceneObject& canvas, ComunJuego& comun);
void buildBanner(engine::Scene& scene, engine::SceneObject& canvas, ComunJuego& comun);

}  // namespace torreta
