#pragma once
// Small helpers the scene builders share to put models together from primitives.

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderables.h"

namespace torreta::parts {

// A new child of `parent` at a local position and local Euler angles.
engine::SceneObject& child(engine::SceneObject& parent, const char* name, engine::Vec3 at = {0, 0, 0},
                           engine::Vec3 euler = {0, 0, 0});
// A mesh renderer with a material of its own in `color`.
engine::MeshRenderer& addMesh(engine::SceneObject& object, engine::MeshRef mesh, engine::Color color,
                              bool unlit = false);
// A child that is a box of one colour.
engine::SceneObject& boxPart(engine::SceneObject& parent, const char* name, engine::Vec3 at,
                             engine::Vec3 size, engine::Color color);
// The see-through grey of a spinning propeller's disc.
inline constexpr engine::Color kPropellerBlur{1, 1, 1, 0.3f};
engine::AudioSource& addSound(engine::SceneObject& object, engine::AudioClipRef clip, bool loop = false);
// A sound of the world (a plane, a bomb, an explosion out there): heard from where it is.
engine::AudioSource& addWorldSound(engine::SceneObject& object, engine::AudioClipRef clip, bool loop = false);

}  // namespace torreta::parts
