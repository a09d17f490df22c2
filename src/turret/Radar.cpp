#include "turret/Radar.h"

#include "base/SceneContract.h"
#include "platform/core/SceneObject.h"
#include "turret/BarraEnergiaN.h"

namespace torreta {

// A scene without the energy slider still gets its distance text cleared.
void Radar::onStart() {
  if (engine::SceneObject* slider = find(names::kEnergiaSlider.name))
    scrBarraEner = slider->get<BarraEnergiaN>();
  textDistancia->text = "";
}

}  // namespace torreta
