#pragma once
// What the three bomb kinds share: the homing step of a falling bomb and the way a bomb's radar
// point goes onto the radar and follows it there.

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace torreta::bombs {

// Bombs put their point on the radar at 1.4 times their world x and z.
inline constexpr float kRadarScale = 1.4f;
// Fraction of the way toward facing the target a bomb turns per second of frame time.
inline constexpr float kTurnRate = 0.9f;

// One frame of homing: the bomb turns toward `target` (spherical interpolation by the fraction
// kTurnRate x `dt`) and moves toward it by `speed` x `dt`, never past it.
void homeIn(engine::SceneObject& bomb, engine::Vec3 target, float speed, float dt);

// Moves a bomb's radar point from the bomb onto the radar: a child of `radar` at local (0, 0, 0),
// local scale 1 and the radar's rotation, switched on. The point waits switched off under the
// bomb (it is a display object and has no place in the sky), so seating is also when it shows.
void seatOnRadar(engine::SceneObject& point, engine::SceneObject& radar);

// Places the point at (1.4 x, 1.4 z, its own local z) for a bomb at world `at`, turned to look at
// the radar's centre.
void followOnRadar(engine::SceneObject& point, const engine::SceneObject& radar, engine::Vec3 at);

}  // namespace torreta::bombs
