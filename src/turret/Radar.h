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

}  // namespace torreta
