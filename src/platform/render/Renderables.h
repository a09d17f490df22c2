#pragma once
// Components the front end draws: mesh renderers, the camera with its sky, lights and
// particle effects. Particle effects simulate themselves here (headless and deterministic),
// so the front end only draws the particles it finds.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRef mesh;
  // The material shared with other renderers until material() is asked for: then this
  // renderer gets its own copy, so changing its colour or texture offset changes it alone.
  MaterialRef sharedMaterial;
  Material& material();
  bool castShadows = false;
};

class Sky : public Component {
 public:
  MaterialRef material;  // colour = zenith, secondary = horizon
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearPlane = 0.1f;
  float farPlane = 2000;
};

class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1.0f;
  // Directional lights shine along the object's forward.
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age;
  float lifetime;
  float size;
};

class ParticleEffect : public Component {
 public:
  int burst = 0;          // particles emitted at once when the effect becomes active
  float rate = 0;         // particles per second while active
  float lifetime = 1.0f;  // seconds
  float speed = 1.0f;     // initial speed, random direction within `spread` of forward
  float spread = 180;     // degrees
  float size = 1.0f;
  float sizeGrowth = 0;   // per second
  Vec3 gravity{0, 0, 0};
  Color color = Color::white();
  Color endColor{1, 1, 1, 0};
  bool worldSpace = true;

  const std::vector<Particle>& particles() const { return particles_; }

  void onEnable() override;
  void onUpdate() override;

 private:
  void emit(int count);
  std::vector<Particle> particles_;
  float emitDebt_ = 0;
};

}  // namespace engine
