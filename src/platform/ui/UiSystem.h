#pragma once
// Pointer dispatch for a scene's screen canvases. A press goes to the topmost active element
// under the pointer that takes pointers (the last one drawn: later in the hierarchy, higher
// canvas sort order); the element a pointer pressed gets that pointer's moves and its release,
// even if it was hidden or moved meanwhile (a removed one gets nothing). Several pointers at
// once. Disabled, hidden and non-interactable elements are passed over; world-space canvases
// are never hit. Pointer positions are in the screen canvases' units (they share one
// reference resolution).

#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Pointer.h"

namespace engine {

class Scene;
class Canvas;
class UiElement;

class UiSystem {
 public:
  explicit UiSystem(Scene& scene) : scene_(scene) {}
  void dispatch(const PointerEvent& event);
  // Topmost active element taking pointers at a canvas position, or null. With a `reach` (a
  // finger's), a position on no control or on a shield (an image that only takes the press)
  // goes to the control drawn above it whose rectangle, grown to `reach` on each side it is
  // shorter, holds the position and lies nearest; a control hidden under something at its
  // own centre is passed over.
  UiElement* hitTest(Vec2 canvasPos, float reach = 0) const;
  // Takes pointers and does something with them: not an image that only shields what lies
  // beneath it (a panel's backdrop).
  static bool isControl(const UiElement& element);
  // The element pointer `id` is holding, or null.
  UiElement* captured(int id) const;

  // Active, enabled canvases, screen and world-space alike, in draw order: sort order, then
  // build order.
  std::vector<Canvas*> canvasesInDrawOrder() const;
  // The active, enabled elements of one canvas in draw order (depth first through its object's
  // tree, each object's elements in component order), without those of canvases nested in it.
  static std::vector<UiElement*> elementsInDrawOrder(const Canvas& canvas);

 private:
  void press(const PointerEvent& event);
  void release(const PointerEvent& event);
  // The topmost element taking pointers whose own rectangle holds the position, and the
  // elements drawn above it (topmost first) that a reach could also give the press to.
  UiElement* exactHit(Vec2 canvasPos, std::vector<UiElement*>* above = nullptr) const;

  Scene& scene_;
  std::map<int, Ref<UiElement>> captured_;
};

}  // namespace engine
