/*
 * Routes each pointer event to one UI element. A down is hit-tested and the winner is kept in
 * captured_ under the pointer's id; moves and the up then go to that entry, wherever the pointer
 * has wandered. Hit tests walk the draw order backwards, so what is drawn last is asked first. The
 * draw lists are rebuilt from the scene for every walk, so only captured_ carries over between
 * events.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

void collectElements(const SceneObject& o, const Canvas& canvas, std::vector<UiElement*>& out) {
  if (o.removed() || !o.activeInHierarchy()) return;  // removed objects linger until the frame ends
  // Ends the walk for the whole subtree; the starting canvas's own object passes because its
  // canvas is the one asked for.
  if (const Canvas* own = o.get<Canvas>(); own && own != &canvas) return;  // a nested canvas draws its own
  for (UiElement* e : o.getAll<UiElement>())
    if (e->enabled()) out.push_back(e);
  for (const SceneObject* child : o.children()) collectElements(*child, canvas, out);
}

}  // namespace

void UiSystem::dispatch(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      press(event);
      break;
    case PointerEvent::Kind::Move:
      if (UiElement* e = captured(event.id)) e->pointerMove(event.id, event.position);
      break;
    case PointerEvent::Kind::Up:
      release(event);
      break;
  }
}

void UiSystem::press(const PointerEvent& event) {
  // A down without an up (a lost event) ends the old press first.
  if (captured_.count(event.id)) release({PointerEvent::Kind::Up, event.id, event.position});
  UiElement* hit = hitTest(event.position, event.reach);
  if (!hit) return;
  // Recorded before the handler runs, so a handler that asks captured() already finds its element.
  captured_[event.id] = Ref<UiElement>(hit);
  hit->pointerDown(event.id, event.position);
}

void UiSystem::release(const PointerEvent& event) {
  auto it = captured_.find(event.id);
  if (it == captured_.end()) return;
  const Ref<UiElement> element = it->second;
  // The entry goes before pointerUp, so a handler sees the pointer as free; the copy above
  // outlives the erased entry.
  captured_.erase(it);
  if (!element) return;
  // Tested with the same reach as the press, so a finger that pressed beside a small button and
  // lifts there still counts as over it.
  const bool over = hitTest(event.position, event.reach) == element.get();
  element->pointerUp(event.id, event.position, over);
}

UiElement* UiSystem::captured(int id) const {
  auto it = captured_.find(id);
  return it != captured_.end() ? it->second.get() : nullptr;
}

UiElement* UiSystem::exactHit(Vec2 canvasPos, std::vector<UiElement*>* above) const {
  const std::vector<Canvas*> canvases = canvasesInDrawOrder();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    if ((*c)->worldSpace) continue;
    const std::vector<UiElement*> elements = elementsInDrawOrder(**c);
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
      if (!(*e)->receivesPointer()) continue;
      if ((*e)->canvasRect().contains(canvasPos)) return *e;
      // Filled only with receivers that missed the position; when nothing is hit, that is every
      // receiver on the screen canvases.
      if (above) above->push_back(*e);
    }
  }
  return nullptr;
}

namespace {

// The rectangle grown about its centre to at least `reach` across and high.
UiElement::Rect grown(UiElement::Rect r, float reach) {
  const Vec2 centre = r.centre();
  // With reach 48, a 100 x 20 rectangle becomes 100 x 48.
  const Vec2 half = glm::max(r.extent(), Vec2(reach)) * 0.5f;
  return {centre - half, centre + half};
}

float distanceTo(const UiElement::Rect& r, Vec2 p) {
  // Zero inside the rectangle. For one spanning 0..10 on both axes, (13, 14) gives (3, 4), so 5.
  return glm::length(glm::max(glm::max(r.min - p, p - r.max), Vec2(0)));
}

}  // namespace

bool UiSystem::isControl(const UiElement& element) {
  return element.receivesPointer() && dynamic_cast<const Image*>(&element) == nullptr;
}

UiElement* UiSystem::hitTest(Vec2 canvasPos, float reach) const {
  std::vector<UiElement*> above;
  UiElement* exact = exactHit(canvasPos, reach > 0 ? &above : nullptr);
  if (reach <= 0 || (exact && isControl(*exact))) return exact;
  UiElement* nearest = nullptr;
  float nearestDistance = 0;
  for (UiElement* candidate : above) {
    const UiElement::Rect own = candidate->canvasRect();
    // A control no shorter than the reach on either axis does not grow, and its own rectangle has
    // already missed, so it drops out here.
    if (!isControl(*candidate) || !grown(own, reach).contains(canvasPos)) continue;
    const float distance = distanceTo(own, canvasPos);
    // Candidates come topmost first, so a tie stays with the one drawn on top.
    if (nearest && distance >= nearestDistance) continue;
    // Called without a reach, so it cannot recurse; placed last because it walks all canvases
    // again.
    if (exactHit(own.centre()) != candidate) continue;  // covered where it shows
    nearest = candidate;
    nearestDistance = distance;
  }
  return nearest ? nearest : exact;
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (const auto& o : scene_.objects()) {
    if (o->removed() || !o->activeInHierarchy()) continue;
    for (Canvas* c : o->getAll<Canvas>())
      if (c->enabled()) out.push_back(c);
  }
  // Objects are kept in build order, so a stable sort by order keeps build order within one.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

std::vector<UiElement*> UiSystem::elementsInDrawOrder(const Canvas& canvas) {
  std::vector<UiElement*> out;
  collectElements(canvas.object(), canvas, out);
  return out;
}

}  // namespace engine
