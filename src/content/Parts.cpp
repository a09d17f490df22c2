/*
 * Builds model parts by composition: a box part is a child object plus a mesh renderer, and a
 * world sound is a plain sound source then switched to spatial. The helpers return references to
 * what they made, so a caller can go on adjusting it.
 */
#include "content/Parts.h"

#include <memory>
#include <utility>

#include "platform/core/Scene.h"

namespace torreta::parts {

using engine::SceneObject;

SceneObject& child(SceneObject& parent, const char* name, engine::Vec3 at, engine::Vec3 euler) {
  SceneObject& made = parent.scene().create(name, &parent);
  made.setLocalPosition(at);
  made.setLocalEuler(euler);
  return made;
}

engine::MeshRenderer& addMesh(SceneObject& object, engine::MeshRef mesh, engine::Color color, bool unlit) {
  auto& renderer = object.add<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  // A new material on every call, so recolouring one object through its renderer leaves the others
  // as they were, even when they use the same mesh.
  auto material = std::make_shared<engine::Material>();
  material->color = color;
  material->unlit = unlit;
  renderer.sharedMaterial = material;
  return renderer;
}

SceneObject& boxPart(SceneObject& parent, const char* name, engine::Vec3 at, engine::Vec3 size,
                     engine::Color color) {
  SceneObject& part = child(parent, name, at);
  addMesh(part, engine::meshes::box(size, color), color);
  return part;
}

engine::AudioSource& addSound(SceneObject& object, engine::AudioClipRef clip, bool loop) {
  auto& source = object.add<engine::AudioSource>();
  source.clip = std::move(clip);
  source.setLoop(loop);
  return source;
}

engine::AudioSource& addWorldSound(SceneObject& object, engine::AudioClipRef clip, bool loop) {
  auto& source = addSound(object, std::move(clip), loop);
  source.spatial = true;
  return source;
}

}  // namespace torreta::parts
