#pragma once
// A plane the player must find stays visible far away: how far a marked object's meshes are
// scaled up about its centre so that it spans at least the smallest size on screen, and how
// wide (scene units) its outline is, 0 when near.

namespace torreta::frontend {

struct MarkSighting {
  float scale = 1;
  float outline = 0;
};

// For a mark of `radius` at `distance` from a camera of `fieldOfView` degrees (vertical) over a
// picture `height` pixels high.
MarkSighting markSighting(float radius, float distance, float fieldOfView, int height);

}  // namespace torreta::frontend
