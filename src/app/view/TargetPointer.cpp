#include "app/view/TargetPointer.h"

#include <algorithm>
#include <cmath>

namespace torreta::frontend {
namespace {

constexpr float kInset = 34;  // pixels from the screen edge to the tip

}  // namespace

std::optional<EdgePointer> edgePointer(const SceneView& view, const engine::Mat4& viewProj,
                                       Viewport viewport) {
  const ViewMark* nearest = nullptr;
  float best = 0;
  for (const ViewMark& mark : view.marks) {
    const float d = glm::length(mark.position - view.camera.position);
    if (!nearest || d < best) nearest = &mark, best = d;
  }
  // The tip keeps kInset inside the safe area, clear of notches and rounded corners.
  const Insets& safe = viewport.insets;
  const engine::Vec2 low{safe.left + kInset, safe.top + kInset};
  const engine::Vec2 high{viewport.width - safe.right - kInset, viewport.height - safe.bottom - kInset};
  if (!nearest || high.x <= low.x || high.y <= low.y) return std::nullopt;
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
  engine::Vec2 dir{ndc.x * viewport.width / 2, -ndc.y * viewport.height / 2};
  dir = glm::normalize(dir);
  const engine::Vec2 from = (low + high) * 0.5f, half = (high - low) * 0.5f;
  const float reach = std::min(std::abs(dir.x) > 1e-4f ? half.x / std::abs(dir.x) : 1e9f,
                               std::abs(dir.y) > 1e-4f ? half.y / std::abs(dir.y) : 1e9f);
  return EdgePointer{from.x + dir.x * reach, from.y + dir.y * reach, dir.x, dir.y};
}

}  // namespace torreta::frontend
