#pragma once
// The end-of-game panel: a burst of shot marks across the glass, fired by its animation's event
// "DisparoCristal". After a game without a new
// record the burst also breaks glass images; after a record it leaves them whole. Its object
// carries an animation controller with the integer parameter "finJuego" (the outcome, 0..3).

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class BotonFinJuego : public engine::Component {
 public:
  static constexpr float kShotInterval = 0.06f;

  engine::Ref<engine::AudioSource> metralleta;
  engine::Ref<engine::SceneObject> disparos;
  std::vector<engine::Ref<engine::Image>> agujeros;

  void onEnable() override;
  void LimpiaCristal();
  void DisparoCristal();
  int animNumero() const { return animNumero_; }

 private:
  engine::Sequence Retardo();
  engine::Sequence Preparar();
  void breakGlassImage();
  engine::Animator* animator() const { return object().get<engine::Animator>(); }

  int animNumero_ = 0;
};

}  // namespace torreta
