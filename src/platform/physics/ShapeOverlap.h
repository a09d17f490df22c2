#pragma once
// Whether two colliders' Bullet shapes overlap where they are now, worked out directly for the
// pairs that need no contact point (a trigger's): boxes and balls, as Bullet's own narrowphase
// sees them. Other shapes are left to Bullet.

#include <optional>

namespace engine::physics {

struct ColliderProxy;

// Empty where the pair's shapes are not handled here.
std::optional<bool> shapesOverlap(const ColliderProxy& a, const ColliderProxy& b);

}  // namespace engine::physics
