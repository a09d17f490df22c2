// Making the game's sound clips: one after another on one thread (what the first scene build
// used to do on the frame path), and all at once on worker threads (what start-up does now,
// while the front end opens its window).

#include <benchmark/benchmark.h>

#include <future>
#include <vector>

#include "content/sounds/Sounds.h"

namespace {

using torreta::sounds::Sound;

void BM_SoundsOneAfterAnother(benchmark::State& state) {
  for (auto _ : state)
    for (Sound sound : torreta::sounds::all()) benchmark::DoNotOptimize(torreta::sounds::synthesise(sound));
}
BENCHMARK(BM_SoundsOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoundsOnWorkers(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::future<engine::AudioClipRef>> made;
    for (Sound sound : torreta::sounds::all())
      made.push_back(std::async(std::launch::async, [sound] { return torreta::sounds::synthesise(sound); }));
    for (auto& clip : made) benchmark::DoNotOptimize(clip.get());
  }
}
BENCHMARK(BM_SoundsOnWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
