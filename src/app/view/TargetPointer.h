#pragma once
// A small arrowhead at the edge of the screen (of its safe area) toward the nearest marked
// object (a plane) while it is out of view, so a player who has lost it knows which way to turn.
// The radar is not touched: this reads only what the frame draws.

#include <optional>

#include "app/view/CanvasMapping.h"
#include "app/view/SceneView.h"

namespace torreta::frontend {

struct EdgePointer {
  float x, y;        // the arrowhead's tip, pixels from the top-left corner
  float dirX, dirY;  // the way it points, unit length, y down
};

// Where the arrowhead goes for the nearest mark, or none when there is no mark or it is in view.
std::optional<EdgePointer> edgePointer(const SceneView& view, const engine::Mat4& viewProj,
                                       Viewport viewport);

}  // namespace torreta::frontend
