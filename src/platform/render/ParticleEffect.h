#pragma once
// A particle effect that plays while its object is active and it is enabled: a burst the moment
// it becomes so, then `rate` particles per second while `emitting`. Each particle leaves the
// object at `speed` in a random direction within `spread` degrees of the object's forward,
// falls with `gravity`, grows by `sizeGrowth` per second, fades from `color` to `endColor` and
// dies after `lifetime` seconds. Deactivating or disabling the effect clears its particles.
//
// It draws from a random generator of its own, seeded from its object's build order, so that it
// is the same from run to run and never takes forced draws meant for the game's components.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace engine {

struct Particle {
  Vec3 position;  // world space, or the object's local space when not worldSpace
  Vec3 velocity;
  float age;  // seconds
  float lifetime;
  float size;  // diameter, scene units
  Color color;
};

class ParticleEffect : public Component {
 public:
  int burst = 0;   // particles emitted at once when the effect becomes active
  float rate = 0;  // particles per second while emitting
  bool emitting = true;
  float lifetime = 1.0f;  // seconds
  float speed = 1.0f;     // initial speed, units per second
  float spread = 180;     // degrees from forward; 180 emits in every direction
  float size = 1.0f;
  float sizeGrowth = 0;   // per second; a particle never shrinks below 0
  Vec3 gravity{0, 0, 0};  // units per second squared, in the simulation's space
  Color color = Color::white();
  Color endColor{1, 1, 1, 0};
  // World-space particles stay where they were emitted when the object moves; local ones move
  // with it (the front end draws them through the object's transform).
  bool worldSpace = true;
  int maxParticles = 1000;

  const std::vector<Particle>& particles() const { return particles_; }
  // Emits `count` particles now (capped by maxParticles).
  void emit(int count);
  void clear();

  void onAwake() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  void advance(float dt);
  Vec3 randomDirection();

  std::vector<Particle> particles_;
  float emitDebt_ = 0;
  Random random_;
};

}  // namespace engine
