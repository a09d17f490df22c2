/*
 * Simulates particles on the CPU. Each update moves and retires the living ones before emitting,
 * so a new particle first moves on the next update. Bursts and steady emission both go through
 * emit, which applies the cap.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleEffect::onAwake() {
  random_.reseed(0x9a27c1e5ULL ^ (object().id() * 0x100000001b3ULL));
}

void ParticleEffect::onEnable() {
  clear();
  emit(burst);
}

void ParticleEffect::onDisable() {
  clear();
}

void ParticleEffect::onUpdate() {
  const float dt = time().deltaTime();
  advance(dt);
  if (!emitting || rate <= 0) return;
  // Carries fractions of a particle between frames: a rate of 30 at 0.02 s adds 0.6, so successive
  // frames emit 0, 1, 0, 1. Particles refused by the cap are still paid off, so no backlog builds
  // up.
  emitDebt_ += rate * dt;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  emit(due);
}

void ParticleEffect::clear() {
  particles_.clear();
  emitDebt_ = 0;
}

void ParticleEffect::emit(int count) {
  // Held at zero in case maxParticles was lowered below the living count.
  const int room = std::max(maxParticles - static_cast<int>(particles_.size()), 0);
  count = std::min(count, room);
  const Vec3 origin = worldSpace ? object().position() : Vec3{0, 0, 0};
  const Quat turn = worldSpace ? object().rotation() : Quat{1, 0, 0, 0};
  for (int i = 0; i < count; ++i) {
    const Vec3 velocity = turn * randomDirection() * speed;
    particles_.push_back({origin, velocity, 0, lifetime, size, color});
  }
}

// Uniform over the cap of directions within `spread` of +z.
Vec3 ParticleEffect::randomDirection() {
  // Equal steps in z cover equal areas of a sphere, so a uniform z gives an even spread: 90
  // degrees draws z from 0..1, 180 from -1..1.
  const float cap = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  const float z = random_.range(cap, 1.0f);
  const float around = glm::radians(random_.range(0.0f, 360.0f));
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(around), r * std::sin(around), z};
}

void ParticleEffect::advance(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.size = std::max(0.0f, p.size + sizeGrowth * dt);
    // Blends from the effect's current colours, so changing them recolours living particles too.
    p.color = mix(color, endColor, std::min(p.age / p.lifetime, 1.0f));
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
