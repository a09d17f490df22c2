/*
 * Builds one flat triangle whose tip sits on the given point and whose base lies behind it, filled
 * first and outlined second so that the rim stays on top.
 */
#include "app/imgui/TargetPointerPainter.h"

#include <imgui.h>

#include <algorithm>

namespace torreta::frontend {
namespace {

constexpr float kLength = 16;  // tip to base, pixels
constexpr float kWidth = 11;   // across the base

}  // namespace

void drawEdgePointer(ImDrawList& list, const EdgePointer& p, engine::Vec3 color) {
  const ImVec2 tip{p.x, p.y};
  // Needs a direction of unit length: tip (100, 50) with direction (1, 0) puts the base at x 84,
  // from y 44.5 to 55.5.
  const ImVec2 back{p.x - p.dirX * kLength, p.y - p.dirY * kLength};
  const ImVec2 side{-p.dirY * kWidth / 2, p.dirX * kWidth / 2};
  const ImVec2 left{back.x + side.x, back.y + side.y}, right{back.x - side.x, back.y - side.y};
  const auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  const ImU32 fill = IM_COL32(channel(color.x), channel(color.y), channel(color.z), 150);
  const float edge = color.x + color.y + color.z > 1.5f ? 0.0f : 1.0f;  // the other end of light and dark
  const ImU32 rim = IM_COL32(channel(edge), channel(edge), channel(edge), 110);
  list.AddTriangleFilled(tip, left, right, fill);
  list.AddTriangle(tip, left, right, rim, 1.2f);
}

}  // namespace torreta::frontend
