#pragma once
// Pointer dispatch for a scene's screen canvases. A press goes to the topmost active element
// under the pointer that takes pointers (the last one drawn: later in the hierarchy, higher
// canvas sort order); the element a pointer pressed gets that pointer's moves and its release,
// even if it was hidden or moved meanwhile. Several pointers at once.

#include <map>

#include "platform/core/Ref.h"
#include "platform/ui/Pointer.h"

namespace engine {

class Scene;
class UiElement;

class UiSystem {
 public:
  explicit UiSystem(Scene& scene) : scene_(scene) {}
  void dispatch(const PointerEvent& event);
  // Topmost active element taking pointers at a canvas position, or null.
  UiElement* hitTest(Vec2 canvasPos) const;

 private:
  Scene& scene_;
  std::map<int, Ref<UiElement>> captured_;
};

}  // namespace engine
