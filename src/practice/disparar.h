#pragma once
// A component the practice range's turret carries without behaviour: its start and per-frame
// steps are empty. Firing in the range goes through the turret and the cannon as in the game.

#include "platform/core/Component.h"

namespace torreta {

class disparar : public engine::Component {
 public:
  void onStart() override {}
  void onUpdate() override {}
};

}  // namespace torreta
