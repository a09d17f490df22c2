/*
 * Keeps a value within its range and lets one holder at a time, a pointer or a script, drag it.
 * Changes by a holder pass through `setValueFromUser`, which notifies, while `setValue` changes
 * the value silently.
 */
#include <algorithm>

#include "platform/ui/Widgets.h"

namespace engine {

float Slider::clampToRange(float v) const {
  // The bounds are sorted because std::clamp needs low before high, so a reversed range works too.
  return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::normalizedValue() const {
  return maxValue != minValue ? clamp01((value_ - minValue) / (maxValue - minValue)) : 0.0f;
}

void Slider::setValue(float v) {
  value_ = clampToRange(v);
}

void Slider::setValueFromUser(float v) {
  v = clampToRange(v);
  if (v == value_) return;
  value_ = v;
  if (onValueChanged) onValueChanged(value_);
}

void Slider::pointerDown(int id, Vec2 pos) {
  if (heldBy_ != kNoPointer) return;
  heldBy_ = id;
  if (onPressed) onPressed();
  setValueFromUser(valueAt(pos));
}

void Slider::pointerMove(int id, Vec2 pos) {
  if (id == heldBy_) setValueFromUser(valueAt(pos));
}

void Slider::pointerUp(int id, Vec2, bool) {
  if (id != heldBy_ || id == kNoPointer) return;
  heldBy_ = kNoPointer;
  if (onReleased) onReleased();
}

// The first call presses and later ones only move; `letGo` must follow to free the slider.
void Slider::dragTo(float v) {
  if (heldBy_ == kNoPointer) {
    heldBy_ = kScriptPointer;
    if (onPressed) onPressed();
  }
  setValueFromUser(v);
}

void Slider::letGo() {
  if (heldBy_ != kNoPointer) pointerUp(heldBy_, {0, 0}, true);
}

float Slider::valueAt(Vec2 canvasPos) const {
  const Rect r = canvasRect();
  const float width = r.extent().x;
  if (width <= 0) return value_;
  // With a range of 0 to 10 and a width of 200, a pointer 50 from the left edge gives 10 * 0.25 =
  // 2.5.
  return minValue + (maxValue - minValue) * clamp01((canvasPos.x - r.min.x) / width);
}

}  // namespace engine
