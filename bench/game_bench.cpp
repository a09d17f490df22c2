// The real game scene "juego", played headless at 60 frames a second:
//
//  - BM_GameFrameLevel30: a continued game at level 30 with eight planes kept in the air (a
//    plane that goes is replaced at once), reporting the median and the 99th percentile of the
//    frame time beside the mean.
//  - BM_StressFrame/planes/shells: the same scene holding N planes and M shells in flight, all
//    copies of the game's own plane and shell templates. Shells start at random points of the
//    play area heading every way, and each one that ends is replaced, so the counts hold. The
//    cost of one plane (or shell) is the frame's time above the empty stress scene (0/0) of the
//    same run, divided by the count.
//  - BM_StressFrameSpread/planes: the same, with each plane moved after its start to a random
//    point of the whole play area instead of the game's two spawn corners: the planes' cost
//    without their crowding.
//
// Frame times are taken per frame and reported as the iteration time (manual timing), so that
// the top-ups between frames are not counted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "base/SettingsKeys.h"
#include "game/ComunJuego.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/SettingsStore.h"
#include "scenes/Scenes.h"
#include "turret/Disparo.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The controller's banner holds its own first plane back for 5 s of game time: the stress runs
// stay inside it (warm-up plus a fixed number of frames), so every plane in the air is ours.
constexpr int kStressWarmUp = 30;
constexpr int kStressFrames = 200;

// A game in the real scene, with enough lives that the planes' fire never ends it.
class Game {
 public:
  explicit Game(int continueAtLevel) {
    engine::EngineConfig config;
    config.seed = 7;
    engine_ = std::make_unique<engine::Engine>(config);
    if (continueAtLevel > 1) {
      engine_->settings().setInt(torreta::keys::kSaveContinua, 1);
      engine_->settings().setInt(torreta::keys::kSaveNivel, continueAtLevel - 1);
      engine_->settings().setInt(torreta::keys::kSaveNivelJefe, continueAtLevel + 5);
    }
    torreta::registerScenes(*engine_);
    engine_->loadSceneNow(torreta::kSceneGame);
    frame();
    comun_ = scene().find("comunJuego")->get<torreta::ComunJuego>();
    shell_ = scene().find("cañones")->getInChildren<torreta::Disparo>()->bala;
  }

  engine::Scene& scene() { return engine_->scene(); }
  torreta::ComunJuego& comun() { return *comun_; }

  void frame() {
    if (comun_) comun_->vida = 6;
    engine_->frame(kFrame);
  }

  // Copies of the two plane templates, alternately, until `count` planes fly; `spread` moves
  // each, once started, to a random point of the play area.
  void keepPlanes(int count, bool spread = false) {
    const int flying = static_cast<int>(scene().findAllWithTag("enemigo").size());
    std::vector<engine::SceneObject*> made;
    for (int i = flying; i < count; ++i)
      made.push_back(&scene().instantiate(++planesMade_ % 2 ? comun_->instanAvion : comun_->instanAvion1));
    if (!spread || made.empty()) return;
    engine_->startPending();  // the planes pick their spawn point as they start
    std::uniform_real_distribution<float> across(-230, 230), height(15, 90);
    for (engine::SceneObject* plane : made)
      plane->setPosition({across(draws_), height(draws_), across(draws_)});
  }

  // Shells anywhere in the play area, heading anywhere, until `count` are in flight.
  void keepShells(int count) {
    std::erase_if(shells_, [](const engine::Ref<engine::SceneObject>& s) { return !s; });
    std::uniform_real_distribution<float> across(-240, 240), height(-40, 90), turn(0, 360), tilt(-60, 30);
    while (static_cast<int>(shells_.size()) < count) {
      const engine::Vec3 at{across(draws_), height(draws_), across(draws_)};
      const engine::Quat heading = engine::fromEuler({tilt(draws_), turn(draws_), 0});
      shells_.emplace_back(&scene().instantiate(shell_, at, heading));
    }
  }

 private:
  engine::LogCapture log_;  // the game's diagnostic lines stay out of the figures
  std::unique_ptr<engine::Engine> engine_;
  torreta::ComunJuego* comun_ = nullptr;
  engine::Template shell_;
  std::vector<engine::Ref<engine::SceneObject>> shells_;
  std::mt19937 draws_{12345};
  int planesMade_ = 0;
};

double timedFrame(Game& game) {
  const auto start = std::chrono::steady_clock::now();
  game.frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void reportPercentiles(benchmark::State& state, std::vector<double> samples) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    return samples[std::min(samples.size() - 1,
                            static_cast<std::size_t>(q * static_cast<double>(samples.size())))];
  };
  state.counters["p50_us"] = at(0.50) * 1e6;
  state.counters["p99_us"] = at(0.99) * 1e6;
  state.counters["max_us"] = samples.back() * 1e6;
}

void BM_GameFrameLevel30(benchmark::State& state) {
  Game game(30);
  // The level's banner, then the first planes.
  for (int i = 0; i < 360; ++i) {
    game.keepPlanes(8);
    game.frame();
  }
  std::vector<double> samples;
  for (auto _ : state) {
    game.keepPlanes(8);
    const double t = timedFrame(game);
    state.SetIterationTime(t);
    samples.push_back(t);
  }
  state.counters["level"] = game.comun().nivel();
  state.counters["objects"] = static_cast<double>(game.scene().objects().size());
  reportPercentiles(state, std::move(samples));
}
BENCHMARK(BM_GameFrameLevel30)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

void stress(benchmark::State& state, int planes, int shells, bool spread) {
  Game game(1);
  for (int i = 0; i < kStressWarmUp; ++i) {
    game.keepPlanes(planes, spread);
    game.keepShells(shells);
    game.frame();
  }
  std::vector<double> samples;
  for (auto _ : state) {
    game.keepPlanes(planes, spread);
    game.keepShells(shells);
    const double t = timedFrame(game);
    state.SetIterationTime(t);
    samples.push_back(t);
  }
  state.counters["planes"] = planes;
  state.counters["shells"] = shells;
  state.counters["touching"] = static_cast<double>(game.scene().physics().touchingPairCount());
  state.counters["objects"] = static_cast<double>(game.scene().objects().size());
  state.counters["colliders"] = static_cast<double>(game.scene().physics().colliderCount());
  reportPercentiles(state, std::move(samples));
}

void BM_StressFrame(benchmark::State& state) {
  stress(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
}
BENCHMARK(BM_StressFrame)
    ->ArgNames({"planes", "shells"})
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({0, 100})
    ->Args({0, 1000})
    ->Args({0, 10000})
    ->Args({1000, 10000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kStressFrames);

void BM_StressFrameSpread(benchmark::State& state) {
  stress(state, static_cast<int>(state.range(0)), 0, true);
}
BENCHMARK(BM_StressFrameSpread)
    ->ArgName("planes")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kStressFrames);

}  // namespace
