#pragma once
// Hands the buffered events of a step to the components. Each side of a pair reaches the
// components of its collider's object and, when the collider belongs to a rigid body on an
// ancestor, those of the body's object too. Only started, active and enabled components are
// called, judged at the moment of the call, so a handler that removes or hides an object stops
// the calls still due to it while its partner still gets its own.

#include <vector>

#include "platform/physics/ContactTracker.h"

namespace engine::physics {

void dispatchEvents(const std::vector<PhysicsEvent>& events);

}  // namespace engine::physics
