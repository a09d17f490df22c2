/*
 * Copies the shared material once, then points both pointers at the copy so later calls reuse it.
 */
#include "platform/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
  if (!hasOwnMaterial()) {
    own_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
    sharedMaterial = own_;
  }
  return *own_;
}

}  // namespace engine
