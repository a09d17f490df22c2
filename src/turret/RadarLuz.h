#pragma once
// The radar sweep's light, on the object that turns with "Marca": its trigger volume meets the
// radar points (tag "puntoRadar"), and each meeting flashes the line for one second with a
// blip at the "AudioRadar" volume. During a flash the line stays where it met the point and
// further points are ignored, so two points close together give one blip.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace torreta {

class RadarLuz : public engine::Component {
 public:
  static constexpr float kFlashSeconds = 1.0f;

  engine::Ref<engine::SceneObject> linea;     // the visible line; follows the sweep's rotation
  engine::Ref<engine::SceneObject> aniLinea;  // the flash, active only during a flash
  bool aniOnOff = false;                      // true during a flash

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  // The sequence that ends a flash dies with the object's deactivation, so the flash ends here.
  void onDisable() override;

 private:
  engine::Sequence RetardoLineaOff();
  void endFlash();
};

}  // namespace torreta
