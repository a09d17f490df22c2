#include "app/desktop/TargetPointer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace torreta::desktop {
namespace {

constexpr float kInset = 34;   // pixels from the screen edge to the tip
constexpr float kLength = 16;  // tip to base
constexpr float kWidth = 11;   // across the base

}  // namespace

std::optional<EdgePointer> edgePointer(const SceneView& view, const engine::Mat4& viewProj, float width,
                                       float height) {
  const ViewMark* nearest = nullptr;
  float best = 0;
  for (const ViewMark& mark : view.marks) {
    const float d = glm::length(mark.position - view.camera.position);
    if (!nearest || d < best) nearest = &mark, best = d;
  }
  if (!nearest || width <= 2 * kInset || height <= 2 * kInset) return std::nullopt;
  const engine::Vec4 clip = viewProj * engine::Vec4(nearest->position, 1);
  engine::Vec2 ndc;
  if (clip.w > 1e-4f) {
    ndc = engine::Vec2(clip.x, clip.y) / clip.w;
    if (std::abs(ndc.x) < 1 && std::abs(ndc.y) < 1) return std::nullopt;  // in view
  } else {
    // Behind the camera: the way to turn is the side it lies on, which the clip coordinates
    // keep before the division by a negative w would mirror them.
    ndc = engine::Vec2(clip.x, clip.y);
    if (glm::length(ndc) < 1e-4f) ndc = {1, 0};
  }
  // From the centre toward it, in pixels with y down, out to the inset rectangle.
  engine::Vec2 dir{ndc.x * width / 2, -ndc.y * height / 2};
  dir = glm::normalize(dir);
  const float halfW = width / 2 - kInset, halfH = height / 2 - kInset;
  const float reach = std::min(std::abs(dir.x) > 1e-4f ? halfW / std::abs(dir.x) : 1e9f,
                               std::abs(dir.y) > 1e-4f ? halfH / std::abs(dir.y) : 1e9f);
  return EdgePointer{width / 2 + dir.x * reach, height / 2 + dir.y * reach, dir.x, dir.y};
}

void drawEdgePointer(ImDrawList& list, const EdgePointer& p, engine::Vec3 color) {
  const ImVec2 tip{p.x, p.y};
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

}  // namespace torreta::desktop
