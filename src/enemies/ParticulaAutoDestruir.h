#pragma once
// A short effect that removes itself once its sound has played: the sound plays at the
// explosion volume ("AudioTorreExplota") with a random pitch of 1.0 to 1.5, and the object goes
// when the clip's full length (at pitch 1) has passed since it was first switched on. An object
// without a sound or clip has nothing to wait for and goes at once.

#include "platform/core/Component.h"

namespace torreta {

class ParticulaAutoDestruir : public engine::Component {
 public:
  static constexpr float kTonoMin = 1.0f;
  static constexpr float kTonoMax = 1.5f;

  void onAwake() override;
  void onStart() override;
  // Waits out the rest of the clip's length, then removes its object.
  engine::Sequence Destruir();

 private:
  float duracion() const;

  double encendido_ = 0;  // game clock when the effect was first switched on
};

}  // namespace torreta
