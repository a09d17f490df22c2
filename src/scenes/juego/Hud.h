#pragma once
// The head-up display of "juego" on a screen canvas of 1280 x 720: the joystick "scrol" with
// its knob "jostick", the fire button "BtnDisparo", the pause button "BtnPausa" and the pause
// panel with its buttons, the radar ("Marca", "Ubicacion", "PuntosRadarPadre"), the elevation
// indicator, the counters and labels, the life bar "VidaImg", the glass holes "CristalBalas",
// the name display and the level banner with its panel.

#include "platform/core/Scene.h"

namespace torreta {

class ComunJuego;
class torretaN;

void buildHud(engine::Scene& scene, ComunJuego& comun, torretaN& torre);

}  // namespace torreta
