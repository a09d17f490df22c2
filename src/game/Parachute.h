#pragma once
// The supply parachute template copied by the game controller (`instaVida`): a canopy on cords
// over three crate models (life, ammunition, glass) of which its `Energia` shows one, a solid
// collider the player's shells hit, its radar point and the explosion left when it is shot.

#include "platform/core/Template.h"

namespace torreta {

// The parachute's root points its forward axis straight down: it falls along it.
engine::Template makeParachuteTemplate();
// The burst of the shot parachute, removing itself after a few seconds.
engine::Template makeParachuteExplosionTemplate();

}  // namespace torreta
