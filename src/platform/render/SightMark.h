#pragma once
// Marks an object the player has to find in the sky, such as a plane. The front end keeps the
// object's meshes (its own and its children's) at least a few pixels across however far away
// it flies, outlines them in a colour that stands out against the sky, lays a soft shadow
// under it near the ground, and points toward the nearest one from the edge of the screen
// while it is out of view. Only the picture changes: no collider, radar or rule reads it.

#include "platform/core/Component.h"

namespace engine {

class SightMark : public Component {
 public:
  float radius = 4;  // about half the object's span, scene units
};

}  // namespace engine
