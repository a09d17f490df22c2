#pragma once
// The turret's pieces of the head-up display of "juego", on the screen canvas of 1280 x 720:
// the joystick "scrol" with its knob "jostick", the fire button "BtnDisparo", the pause button
// "BtnPausa" and the pause panel with its buttons, the radar ("Marca", "Ubicacion",
// "PuntosRadarPadre") and the elevation indicator. Each binds its handlers to `torre`.

#include "platform/core/Scene.h"

namespace torreta {

class torretaN;

void buildJoystick(engine::Scene& scene, engine::SceneObject& canvas, torretaN& torre);
void buildFireAndPauseButtons(engine::Scene& scene, engine::SceneObject& canvas, torretaN& torre);
void buildRadar(engine::Scene& scene, engine::SceneObject& canvas);
void buildElevationIndicator(engine::Scene& scene, engine::SceneObject& canvas, torretaN& torre);
void buildPausePanel(engine::Scene& scene, engine::SceneObject& canvas, torretaN& torre);

}  // namespace torreta
