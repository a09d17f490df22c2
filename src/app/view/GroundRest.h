#pragma once
// Falling things come to rest on the land. What the game shoots down falls under physics (a
// dynamic body with gravity: the menu plane's pieces, a plane's break-up fragments, a downed
// plane, a practice target) until the game removes it, and the game knows nothing of the land,
// which only the front end draws. So a falling body whose meshes reach the land is drawn from
// then on where it lay as it got there, on the land, with its meshes and its own effects, until
// it is gone. It moves only what is drawn: where the game keeps the body, what it hits and when
// it goes stay the game's.

#include <cstdint>
#include <unordered_map>

#include "app/view/SceneView.h"

namespace torreta::frontend {

class GroundRest {
 public:
  void apply(SceneView& view);
  // How many bodies are drawn resting on the land.
  std::size_t resting() const { return rests_.size(); }

 private:
  struct Rest {
    const engine::SceneObject* body = nullptr;  // with the id, tells a new body from a gone one
    engine::Mat4 pose{1};                       // the body's world matrix as drawn at rest
    bool seen = false;                          // in this frame's view
  };
  struct Falling {
    const engine::SceneObject* body;
    float depth;  // of its deepest mesh corner below the land this frame; negative above it
  };

  const engine::Mat4* correction(const engine::SceneObject& body);
  void gatherFalling(const SceneView& view);
  void settle();

  std::unordered_map<std::uint64_t, Rest> rests_;                             // by the body's object id
  std::unordered_map<const engine::SceneObject*, engine::Mat4> corrections_;  // this frame's
  std::vector<Falling> falling_;
  std::vector<const engine::SceneObject*> rendererBodies_;  // parallel to the view's renderers
};

// The object carrying the body `object` falls with: itself or its nearest ancestor with a
// dynamic rigid body under gravity; null when none.
const engine::SceneObject* fallingBody(const engine::SceneObject& object);

}  // namespace torreta::frontend
