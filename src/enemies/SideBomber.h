#pragma once
// The side bombers of "juego": the right-hand template "AvionEnemigoDer" and its left-hand twin
// "AvionEnemigoIzq" (`AvionEnemigosDerIzqN`), each with its whole and broken model, propeller,
// hit box, "triger" ball, "explosion", smoke, energy bar, bomb release point, radar point and
// bomb template. A bomber faces away from the centre it circles, so its model is turned a
// quarter turn toward the way it flies.

#include "enemies/Bombs.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Template.h"

namespace torreta {

struct SideBomberSounds {
  engine::AudioClipRef motor;    // engine loop
  engine::AudioClipRef explota;  // its explosion when it is brought down
  BombSounds bomba;
};

// The clips every side bomber carries, made in content/sounds.
SideBomberSounds sideBomberSounds();
engine::Template makeSideBomberTemplate(bool rightHand, const SideBomberSounds& sounds);

}  // namespace torreta
