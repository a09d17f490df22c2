#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace engine {

void DragArea::pointerDown(int id, Vec2 pos) {
  if (heldBy_ != kNoPointer) return;  // one finger steers; others on the area are ignored
  const bool wasHeld = held();
  heldBy_ = id;
  moveKnob(pos);
  if (!wasHeld && onPress) onPress();
}

void DragArea::pointerMove(int id, Vec2 pos) {
  if (id == heldBy_) moveKnob(pos);
}

void DragArea::pointerUp(int id, Vec2, bool) {
  if (id != heldBy_ || id == kNoPointer) return;
  heldBy_ = kNoPointer;
  if (!held() && onRelease) onRelease();
}

void DragArea::hold(Vec2 local) {
  placeKnob(local);
  const bool wasHeld = held();
  scripted_ = true;
  if (!wasHeld && onPress) onPress();
}

void DragArea::letGo() {
  if (!scripted_) return;
  scripted_ = false;
  if (!held() && onRelease) onRelease();
}

void DragArea::moveKnob(Vec2 canvasPos) {
  placeKnob(canvasToLocal(canvasPos));
}

void DragArea::placeKnob(Vec2 local) {
  if (!knob) return;
  const Vec2 clamped = glm::clamp(local, Vec2(-range), Vec2(range));
  if (knob->parent() == &object()) {
    knob->setLocalPosition({clamped.x, clamped.y, knob->localPosition().z});
    return;
  }
  // A knob deeper down: place it through world space, keeping its depth in the area's frame.
  const float depth = object().inverseTransformPoint(knob->position()).z;
  knob->setPosition(object().transformPoint({clamped.x, clamped.y, depth}));
}

}  // namespace engine
