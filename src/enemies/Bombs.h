#pragma once
// The three bombs of "juego": the bomb an enemy plane carries under it (`Bomba`), the boss's
// bomb (`Bomba10`) and the side bomber's bomb (`BombaIzqDer`). Each has a model whose tail fins
// spin, a trigger ball that shells, the cleanup volumes and the turret meet, and an explosion
// that waits switched off and removes itself; the two that whistle as they fall carry a radar
// point.

#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace torreta {

class Bomba;

struct BombSounds {
  engine::AudioClipRef cae;      // the whistle of a falling bomb
  engine::AudioClipRef explota;  // its explosion
};

// The clips every bomb carries, made in content/sounds.
BombSounds bombSounds();

// Where the carried bomb hangs under the plane's root.
inline constexpr engine::Vec3 kCarriedBombSeat{0, -1.1f, 0.3f};

// Builds the carried bomb as a child of the plane's root; the plane's sensor refers to it.
Bomba& buildCarriedBomb(engine::SceneObject& planeRoot, const BombSounds& sounds);
engine::Template makeBomba10Template(const BombSounds& sounds);
engine::Template makeBombaIzqDerTemplate(const BombSounds& sounds);

}  // namespace torreta
