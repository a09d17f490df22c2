#pragma once
// The energy bar over a plane, on its world-space canvas "CanvasAvion": hidden until the first
// damage, always facing the camera "Main Camera".

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class BarraAvion : public engine::Component {
 public:
  engine::Ref<engine::Slider> energia;

  void onStart() override;
  void onUpdate() override;
  // Shows the bar if it is hidden and sets its fill, 0 empty to 1 full.
  void BarraEnergia(float valor);

 private:
  engine::Ref<engine::SceneObject> target_;
};

// Builds the bar of a plane's template: a world-space canvas "CanvasAvion" `height` above the
// root, scaled by `scale`, with the slider "barra" of `size` full and not pressable.
BarraAvion& buildBarraAvion(engine::SceneObject& root, float height, float scale, engine::Vec2 size);

}  // namespace torreta
