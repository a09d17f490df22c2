/*
 * Turns buffered events into component calls, one event at a time in list order, side a before
 * side b. dispatchOne picks the handler by event type, deliver walks the objects of one side, and
 * receivesEvents is asked again before each call, so an earlier handler can change who is still
 * reached.
 */
#include "platform/physics/EventDispatch.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace engine::physics {

namespace {

bool receivesEvents(const Component& c) {
  return c.lifetime()->alive && c.started() && c.isActiveAndEnabled();
}

// Calls `call` on every receiving component of one side of a pair.
template <class F>
void deliver(Collider& collider, SceneObject* bodyObject, F&& call) {
  SceneObject* own = &collider.object();
  // A collider sitting on the body's own object would otherwise be called twice; the second entry
  // is then null and skipped, as it is for a collider without a body.
  SceneObject* sides[2] = {own, bodyObject != own ? bodyObject : nullptr};
  for (SceneObject* o : sides) {
    if (!o) continue;
    // A handler may add components: walk by index over the ones there now.
    const std::size_t count = o->components().size();
    for (std::size_t i = 0; i < count; ++i) {
      Component& c = *o->components()[i];
      if (receivesEvents(c)) call(c);
    }
  }
}

Collision collisionWith(Collider& other, SceneObject* otherBodyObject, Vec3 point) {
  return Collision{otherBodyObject ? otherBodyObject : &other.object(), &other, point};
}

void dispatchOne(const PhysicsEvent& e) {
  switch (e.type) {
    case PhysicsEvent::Type::TriggerEnter:
      deliver(*e.a, e.bodyObjectA, [&](Component& c) { c.onTriggerEnter(*e.b); });
      deliver(*e.b, e.bodyObjectB, [&](Component& c) { c.onTriggerEnter(*e.a); });
      break;
    case PhysicsEvent::Type::TriggerExit:
      deliver(*e.a, e.bodyObjectA, [&](Component& c) { c.onTriggerExit(*e.b); });
      deliver(*e.b, e.bodyObjectB, [&](Component& c) { c.onTriggerExit(*e.a); });
      break;
    case PhysicsEvent::Type::CollisionEnter: {
      // Each side is told about the other: forA describes b. A hit on a child collider reports the
      // object of its rigid body, with the collider itself alongside.
      const Collision forA = collisionWith(*e.b, e.bodyObjectB, e.point);
      const Collision forB = collisionWith(*e.a, e.bodyObjectA, e.point);
      deliver(*e.a, e.bodyObjectA, [&](Component& c) { c.onCollisionEnter(forA); });
      deliver(*e.b, e.bodyObjectB, [&](Component& c) { c.onCollisionEnter(forB); });
      break;
    }
  }
}

}  // namespace

void dispatchEvents(const std::vector<PhysicsEvent>& events) {
  for (const PhysicsEvent& e : events) dispatchOne(e);
}

}  // namespace engine::physics
