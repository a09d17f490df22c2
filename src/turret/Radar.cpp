/*
 * Fetches the energy bar at scene start and turns objects into radar points, pairing each drawn
 * dot with a trigger ball.
 */
#include "turret/Radar.h"

#include "base/SceneContract.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "turret/BarraEnergiaN.h"

namespace torreta {

// A scene without the energy slider still gets its distance text cleared.
void Radar::onStart() {
  if (engine::SceneObject* slider = find(names::kEnergiaSlider.name))
    scrBarraEner = slider->get<BarraEnergiaN>();
  textDistancia->text = "";
}

void addRadarDot(engine::SceneObject& dot, float size, engine::Color colour) {
  dot.setTag(tags::kPuntoRadar);
  auto& image = dot.add<engine::Image>();
  image.size = {size, size};
  image.sprite = "circle";
  image.color = colour;
  auto& reach = dot.add<engine::SphereCollider>();
  reach.isTrigger = true;
  // Half the width: a dot 10 across gets a ball of radius 5, which ends at the circle's edge.
  reach.radius = size / 2;
  // Layer and mask mirror those of the sweep's beam, so the two pairs change together.
  reach.layer = layers::kRadarPoint;
  reach.mask = layers::kHud;
}

}  // namespace torreta
