#pragma once
// The arrowhead toward the nearest plane out of view (view/TargetPointer.h places it), drawn on
// the HUD's list.

#include "app/view/TargetPointer.h"

struct ImDrawList;

namespace torreta::frontend {

// Draws it on `list` in `color` (r, g, b of the sky's contrast colour), with a rim of the other
// end of light and dark.
void drawEdgePointer(ImDrawList& list, const EdgePointer& pointer, engine::Vec3 color);

}  // namespace torreta::frontend
