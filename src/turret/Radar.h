#pragma once
// The radar panel: clears the distance text when the scene starts and keeps the energy bar of
// "EnergiaSlider" at hand.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class BarraEnergiaN;

class Radar : public engine::Component {
 public:
  engine::Ref<engine::Text> textDistancia;
  engine::Ref<engine::SceneObject> target;  // not used
  engine::Ref<BarraEnergiaN> scrBarraEner;  // "EnergiaSlider"

  void onStart() override;
};

// Makes `dot` a point the radar shows: tagged "puntoRadar", a round dot `size` across in
// `colour`, and the ball the radar's sweep meets, the dot's own size, on the radar-point layer
// (it meets the sweep only). Planes, side bombers and falling bombs carry one.
void addRadarDot(engine::SceneObject& dot, float size, engine::Color colour);

}  // namespace torreta
