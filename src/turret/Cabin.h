#pragma once
// The player's side of "juego" in 3D: the cabin volume and frame around "comunJuego", the
// turret "torreta" with its firing animation, the twin cannon "cañones" with its muzzles and
// flashes, the shell template, and the camera "Main Camera" that turns with the turret.

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace torreta {

class torretaN;

namespace cabin {
inline constexpr engine::Vec3 kCentre{0, 1.5f, 0};
// The cannon turns about the turret's vertical axis, so aiming is a matter of two angles.
inline constexpr engine::Vec3 kCannonPivot{0, 1.3f, 0};
inline constexpr float kMuzzleAhead = 2.0f;
inline constexpr float kMuzzleSide = 0.3f;
// The firing loop: the right barrel at 0, the left at half way.
inline constexpr float kFiringLoop = 0.2f;
}  // namespace cabin

// The two trigger volumes that count enemy bullets: an outer sphere and the glass box.
void addCabinVolume(engine::SceneObject& comunJuego);
void buildCabinFrame(engine::Scene& scene);
// Builds "torreta" and everything on it.
torretaN& buildTurret(engine::Scene& scene);
// The shell: tag "bala", a small solid sphere on a kinematic body with a swept test, `Bala`,
// and its inactive "explosion".
engine::Template shellTemplate();

}  // namespace torreta
