#pragma once
// The boss of "juego" (`Enemigo10`, tag "enemigo10"): a heavy four-engined bomber that circles
// the turret 70 units out and 28 up, close enough to be seen and hit whole and low enough for
// the barrels to reach, with its bomb under the belly, the fire it catches, its energy bar and
// the bonus it shows when it goes down.

#include "enemies/Bombs.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Template.h"

namespace torreta {

struct BossSounds {
  engine::AudioClipRef motor;  // engine loop
  engine::AudioClipRef cae;    // its fall; its length times the next level
  BombSounds bomba;
};

// The template's own placement is where the boss starts: it circles the world's origin at that
// radius and height, facing along its flight.
inline constexpr engine::Vec3 kBossStart{70, 22, 0};

// The clips the boss carries, made in content/sounds.
BossSounds bossSounds();
engine::Template makeBossTemplate(const BossSounds& sounds);

}  // namespace torreta
