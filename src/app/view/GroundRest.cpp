/*
 * Holds falling bodies, as drawn, where they first reached the land. apply() expects a freshly
 * gathered view: gatherFalling() finds each renderer's body and measures those not yet resting,
 * settle() freezes the ones that touched and works out a correction for each resting body, and the
 * corrections then move meshes, marks and local effects. The body list filled in the first step is
 * reused in the last.
 */
#include "app/view/GroundRest.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "app/view/Terrain.h"
#include "platform/physics/RigidBody.h"

namespace torreta::frontend {

// A body that is disabled, kinematic or without gravity does not end the climb; an ancestor
// farther up can still match.
const engine::SceneObject* fallingBody(const engine::SceneObject& object) {
  for (const engine::SceneObject* o = &object; o; o = o->parent()) {
    const engine::RigidBody* body = o->get<engine::RigidBody>();
    if (body && body->enabled() && !body->isKinematic() && body->useGravity) return o;
  }
  return nullptr;
}

namespace {

// How far the deepest corner of a mesh's bounds, placed by `model`, lies below the land
// (negative while the whole mesh is above it).
float depthBelowLand(const engine::Mesh& mesh, const engine::Mat4& model) {
  const engine::Bounds b = engine::bounds(mesh);
  float deepest = -std::numeric_limits<float>::max();
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` pick min or max per axis: corner 5 (binary 101) takes max x, min
    // y and max z.
    const engine::Vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                             corner & 4 ? b.max.z : b.min.z};
    const engine::Vec3 at = engine::Vec3(model * engine::Vec4(local, 1));
    // Land at 10 with the corner at 8 gives 2; a corner at 13 gives -3.
    deepest = std::max(deepest, terrain::height(at.x, at.z) - at.y);
  }
  return deepest;
}

}  // namespace

// How deep each falling body not yet resting reaches below the land this frame.
void GroundRest::gatherFalling(const SceneView& view) {
  falling_.clear();
  rendererBodies_.assign(view.renderers.size(), nullptr);
  for (std::size_t i = 0; i < view.renderers.size(); ++i) {
    const engine::SceneObject* body = fallingBody(view.renderers[i]->object());
    rendererBodies_[i] = body;
    if (!body) continue;
    const auto rest = rests_.find(body->id());
    if (rest != rests_.end() && rest->second.body == body) {
      rest->second.seen = true;
      continue;
    }
    const float depth = depthBelowLand(*view.renderers[i]->mesh, view.rendererModels[i]);
    auto entry =
        std::find_if(falling_.begin(), falling_.end(), [&](const Falling& f) { return f.body == body; });
    if (entry == falling_.end()) {
      falling_.push_back({body, depth});
    } else {
      // One body may carry several meshes and the deepest decides: -0.5 and 0.2 give 0.2.
      entry->depth = std::max(entry->depth, depth);
    }
  }
}

// A falling body whose meshes reached the land rests there from now on, raised onto it; a body
// gone from the view (removed, hidden, no longer falling) is forgotten.
void GroundRest::settle() {
  for (const Falling& f : falling_) {
    // A depth of exactly 0 counts as touching.
    if (f.depth < 0) continue;
    const engine::Mat4 raised =
        glm::translate(engine::Mat4(1), engine::Vec3(0, f.depth, 0)) * f.body->localToWorld();
    // Stored as seen, or the loop below would erase it at once.
    rests_[f.body->id()] = {f.body, raised, true};
  }
  for (auto it = rests_.begin(); it != rests_.end();) {
    it = it->second.seen ? std::next(it) : rests_.erase(it);
  }
  corrections_.clear();
  for (auto& [id, rest] : rests_) {
    // Undoes the body's current placement and applies the resting one. Without rotation, a body
    // resting at height 5 that the game now has at 2 gets a lift of 3, and its child meshes keep
    // their offsets from it.
    corrections_[rest.body] = rest.pose * glm::inverse(rest.body->localToWorld());
    // Cleared so that the next gatherFalling() has to find the body again for it to stay.
    rest.seen = false;
  }
}

const engine::Mat4* GroundRest::correction(const engine::SceneObject& body) {
  const auto found = corrections_.find(&body);
  return found == corrections_.end() ? nullptr : &found->second;
}

void GroundRest::apply(SceneView& view) {
  gatherFalling(view);
  settle();
  if (corrections_.empty()) return;
  std::vector<bool> markMoved(view.marks.size(), false);
  for (std::size_t i = 0; i < view.renderers.size(); ++i) {
    const engine::Mat4* c = rendererBodies_[i] ? correction(*rendererBodies_[i]) : nullptr;
    if (!c) continue;
    view.rendererModels[i] = *c * view.rendererModels[i];
    const int mark = i < view.rendererMarks.size() ? view.rendererMarks[i] : -1;
    // Several renderers can share a mark, which must be moved only once.
    if (mark >= 0 && !markMoved[static_cast<std::size_t>(mark)]) {
      markMoved[static_cast<std::size_t>(mark)] = true;
      engine::Vec3& at = view.marks[static_cast<std::size_t>(mark)].position;
      at = engine::Vec3(*c * engine::Vec4(at, 1));
    }
  }
  for (std::size_t i = 0; i < view.particles.size(); ++i) {
    // World-space particles do not follow the object, so they stay where they are.
    if (view.particles[i]->worldSpace) continue;
    const engine::SceneObject* body = fallingBody(view.particles[i]->object());
    if (const engine::Mat4* c = body ? correction(*body) : nullptr)
      view.particleModels[i] = *c * view.particleModels[i];
  }
}

}  // namespace torreta::frontend
