// One physics step with N kinematic trigger volumes that move every step, for N = 10, 100 and
// 1,000: the cost should grow about linearly with N. The volumes stand on a grid and swing
// along x out of phase, so neighbours keep overlapping and parting: entries and exits are part
// of the cost. Each iteration moves every volume (as their components would) and steps once.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr float kSpacing = 4.0f;
constexpr float kRadius = 1.0f;
constexpr float kSwing = 1.5f;

struct Volume {
  engine::SceneObject* object;
  engine::Vec3 home;
  float phase;
};

std::vector<Volume> buildVolumes(engine::Scene& scene, int count) {
  std::vector<Volume> volumes;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& o = scene.create("volume");
    const engine::Vec3 home{kSpacing * static_cast<float>(i % side), 0,
                            kSpacing * static_cast<float>(i / side)};
    o.setPosition(home);
    auto& sphere = o.add<engine::SphereCollider>();
    sphere.radius = kRadius;
    sphere.isTrigger = true;
    o.add<engine::RigidBody>().setKinematic(true);
    volumes.push_back({&o, home, 2.5f * static_cast<float>(i)});
  }
  return volumes;
}

void BM_PhysicsStepMovingKinematicTriggers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Engine engine;
  std::vector<Volume> volumes;
  engine.registerScene("bench", [&](engine::Scene& s) { volumes = buildVolumes(s, count); });
  engine.loadSceneNow("bench");
  engine.frame(engine::Time::kFixedStep);  // starts: the volumes join the world
  engine::PhysicsWorld& world = engine.scene().physics();

  float t = 0;
  for (auto _ : state) {
    t += engine::Time::kFixedStep;
    for (const Volume& v : volumes)
      v.object->setPosition(v.home + engine::Vec3{kSwing * std::sin(3 * t + v.phase), 0, 0});
    world.step(engine::Time::kFixedStep);
  }
  state.counters["touching"] = static_cast<double>(world.touchingPairCount());
  state.SetComplexityN(count);
}

BENCHMARK(BM_PhysicsStepMovingKinematicTriggers)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
