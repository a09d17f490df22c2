/*
 * Places an element's rectangle in its canvas's frame and maps canvas points back into the
 * element's own frame; without a canvas, world space stands in for that frame.
 */
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

float ratio(float a, float b) {
  // A canvas scale of 0 leaves the object's scale undivided.
  return b != 0 ? a / b : a;
}

}  // namespace

Canvas* UiElement::canvas() const {
  return object().getInParents<Canvas>();
}

UiElement::Rect UiElement::canvasRect() const {
  const Canvas* c = canvas();
  const Vec3 world = object().position();
  const Vec3 at = c ? c->object().inverseTransformPoint(world) : world;
  const Vec3 scale = object().lossyScale();
  const Vec3 canvasScale = c ? c->object().lossyScale() : Vec3(1);
  // Size 100 at scale 2 under a canvas at 0.5 spans 400 units; the absolute value keeps min below
  // max on a mirrored object.
  const Vec2 extent =
      size * Vec2(std::abs(ratio(scale.x, canvasScale.x)), std::abs(ratio(scale.y, canvasScale.y)));
  const Vec2 min = Vec2(at) - extent * pivot;
  return {min, min + extent};
}

Vec2 UiElement::canvasToLocal(Vec2 canvasPos) const {
  const Canvas* c = canvas();
  const Vec3 world = c ? c->object().transformPoint(Vec3(canvasPos, 0)) : Vec3(canvasPos, 0);
  return Vec2(object().inverseTransformPoint(world));
}

}  // namespace engine
