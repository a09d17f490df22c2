#pragma once
// A plain slider display, found by the radar on "EnergiaSlider".

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class BarraEnergiaN : public engine::Component {
 public:
  engine::Ref<engine::Slider> energiaTorre;

  void onStart() override { energiaTorre = object().get<engine::Slider>(); }
  void BarraEnergia(float size) {
    if (energiaTorre) energiaTorre->setValue(size);
  }
};

}  // namespace torreta
