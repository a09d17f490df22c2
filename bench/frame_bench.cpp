// One engine frame over 10,000 trivial components, beside a bare loop of virtual calls over the
// same number of heap objects (and the same loop with the call inlined away): the difference is
// what the frame loop itself costs per component.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"

// The bare loop's classes have external linkage and two overrides: with the whole hierarchy in
// sight (an anonymous namespace, one override) the compiler inlines the update and no call is
// left, which is not the loop the engine's frame is compared with.
namespace frame_bench {

struct Bare {
  virtual ~Bare() = default;
  virtual void update() = 0;
};

struct BareContador final : Bare {
  void update() override { total += 1.0f + total * 1e-7f; }
  float total = 0;
};

struct BareOtro final : Bare {
  void update() override { total -= 1.0f; }
  float total = 0;
};

}  // namespace frame_bench

namespace {

using frame_bench::Bare;
using frame_bench::BareContador;

constexpr int kComponents = 10'000;
constexpr float kFrame = engine::Time::kFixedStep;  // one physics step per frame, every frame

// A component whose update does a tiny bit of work.
class Contador : public engine::Component {
 public:
  void onUpdate() override { total += 1.0f + total * 1e-7f; }
  float total = 0;
};

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine eng;
  eng.registerScene("bench", [](engine::Scene& scene) {
    for (int i = 0; i < kComponents; ++i) scene.create("contador").add<Contador>();
  });
  eng.loadSceneNow("bench");
  eng.frame(kFrame);  // starts every component
  for (auto _ : state) eng.frame(kFrame);
  state.SetItemsProcessed(state.iterations() * kComponents);
  state.counters["components"] = kComponents;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Updates kComponents heap objects held as `Held`, each a BareContador.
template <class Held>
void bareLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Held>> objects;
  objects.reserve(kComponents);
  for (int i = 0; i < kComponents; ++i) objects.push_back(std::make_unique<BareContador>());
  for (auto _ : state) {
    for (const auto& o : objects) o->update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
  state.counters["components"] = kComponents;
}

// Through the base class: one indirect call per object, as the engine's frame makes.
void BM_BareVirtualLoop(benchmark::State& state) {
  bareLoop<Bare>(state);
}
BENCHMARK(BM_BareVirtualLoop)->Unit(benchmark::kMicrosecond);

// The same loop with the update inlined (the compiler knows the type): the work alone, no call.
void BM_BareInlinedLoop(benchmark::State& state) {
  bareLoop<BareContador>(state);
}
BENCHMARK(BM_BareInlinedLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
