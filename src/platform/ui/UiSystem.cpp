#include "platform/ui/UiSystem.h"

#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace engine {

void UiSystem::dispatch(const PointerEvent&) {}
UiElement* UiSystem::hitTest(Vec2) const { return nullptr; }

Canvas* UiElement::canvas() const { return object().getInParents<Canvas>(); }
UiElement::Rect UiElement::canvasRect() const { return {}; }
void Button::pointerDown(int id, Vec2) { pressedBy_ = id; if (onPress) onPress(); }
void Button::pointerUp(int, Vec2, bool over) { pressedBy_ = -1; if (onRelease) onRelease(); if (over && onClick) onClick(); }
void Button::press() { pointerDown(0, {}); }
void Button::release(bool over) { pointerUp(0, {}, over); }
void Slider::setValue(float v) { value_ = v; }
void Slider::setValueFromUser(float v) { value_ = v; if (onValueChanged) onValueChanged(v); }
void Slider::pointerDown(int, Vec2) {}
void Slider::pointerMove(int, Vec2) {}
void Slider::pointerUp(int, Vec2, bool) {}
float Slider::valueAt(Vec2) const { return value_; }
void DragArea::pointerDown(int, Vec2) {}
void DragArea::pointerMove(int, Vec2) {}
void DragArea::pointerUp(int, Vec2, bool) {}
void DragArea::hold(Vec2 local) {
  if (knob) knob->setLocalPosition({local.x, local.y, 0});
  if (!held()) { scripted_ = true; if (onPress) onPress(); }
}
void DragArea::letGo() { if (scripted_) { scripted_ = false; if (onRelease) onRelease(); } }
void DragArea::moveKnob(Vec2) {}

}  // namespace engine
