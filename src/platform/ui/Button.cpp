#include "platform/ui/Widgets.h"

namespace engine {

void Button::pointerDown(int id, Vec2) {
  if (pressed()) return;
  pressedBy_ = id;
  if (onPress) onPress();
}

void Button::pointerUp(int id, Vec2, bool over) {
  if (id != pressedBy_ || id == kNoPointer) return;
  pressedBy_ = kNoPointer;
  const std::shared_ptr<Lifetime> life = lifetime();
  if (onRelease) onRelease();
  // A release handler may have removed or switched off the button: then it is no click.
  if (over && life->alive && interactable && isActiveAndEnabled() && onClick) onClick();
}

void Button::press() {
  if (!interactable || !isActiveAndEnabled()) return;
  // A pointer never reaches a button on a switched-off canvas.
  if (const Canvas* layer = canvas(); layer && !layer->isActiveAndEnabled()) return;
  pointerDown(kScriptPointer, {});
}

void Button::release(bool over) {
  pointerUp(kScriptPointer, {}, over);
}

}  // namespace engine
