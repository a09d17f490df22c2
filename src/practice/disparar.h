#pragma once
// A component of the practice range's turret without behaviour: its start and per-frame steps
// do nothing. Firing in the range goes through the turret and the cannon as in the game.

#include "platform/core/Component.h"

namespace torreta {

class disparar : public engine::Component {};

}  // namespace torreta
