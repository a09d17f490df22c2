#pragma once
// Draws a mesh with a material at its object's world transform, while the object is active and
// the renderer enabled.

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRef mesh;
  // The material drawn. It may be shared with other renderers (changing it changes them all)
  // until material() is asked for.
  MaterialRef sharedMaterial;
  // This renderer's own material: the first time it is asked for (or after sharedMaterial has
  // been given another material) it becomes a copy of the shared one, so that changing its
  // colour or texture offset changes this object only.
  Material& material();
  bool hasOwnMaterial() const { return own_ && own_ == sharedMaterial; }
  bool castShadows = false;

 private:
  MaterialRef own_;
};

}  // namespace engine
