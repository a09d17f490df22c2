#pragma once
// The page of controls options of the pause panel: the scheme knob with its two lamps, the
// sound knob and lamp, the inversion switch with its two indicators, the calibration, audio
// options and speed-sliders buttons, and the two joystick-speed sliders with gauges and needles,
// all on "FondoOpciones", which carries `ControlMenu`. The options button "BtnOptions" opens and
// closes the page. Each control runs the panel's handler first (it stores the choice) and then
// those of the turret and of the tilt, which read what was stored.

#include "platform/core/Scene.h"

namespace torreta {

class torretaN;
class ControlMenu;

// The page, laid over the pause panel's buttons at `at` in `panel`'s frame (600 x 470 canvas
// units), and the options button at `buttonAt`.
ControlMenu& buildControlPanel(engine::Scene& scene, engine::SceneObject& panel, engine::Vec2 at,
                               engine::Vec2 buttonAt, torretaN& torre);

}  // namespace torreta
