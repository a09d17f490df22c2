#include "platform/render/Mesh.h"

#include "platform/render/Renderables.h"

namespace engine {

namespace meshes {
MeshRef box(Vec3, Color) { return std::make_shared<Mesh>(); }
MeshRef sphere(float, Color, int) { return std::make_shared<Mesh>(); }
MeshRef cylinder(float, float, Color, int) { return std::make_shared<Mesh>(); }
MeshRef quad(Vec2, Color) { return std::make_shared<Mesh>(); }
}  // namespace meshes

Material& MeshRenderer::material() {
  if (sharedMaterial.use_count() > 1 || !sharedMaterial) sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
  return *sharedMaterial;
}
void ParticleEffect::onEnable() {}
void ParticleEffect::onUpdate() {}
void ParticleEffect::emit(int) {}

}  // namespace engine
