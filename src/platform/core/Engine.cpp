#include "platform/core/Engine.h"

#include "platform/ads/HouseAds.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/HallOfFameStore.h"
#include "platform/ui/UiSystem.h"

namespace engine {

Engine::Engine(EngineConfig config)
    : random_(config.seed),
      settings_(SettingsStore::open(config.settingsPath)),
      ads_(std::make_unique<ads::HouseAdNetwork>(*this)),
      maxCatchUpSteps_(config.maxCatchUpSteps) {
  if (!config.language.empty()) app_.setLanguageOverride(config.language);
  scene_ = std::make_unique<Scene>(*this, "");
}

Engine::~Engine() {
  scene_->removeAll();
  scene_.reset();
}

HallOfFameStore& Engine::hallOfFame() {
  if (!hallOfFame_) hallOfFame_ = HallOfFameStore::open(settings_->path());
  return *hallOfFame_;
}

Engine::Stores Engine::replaceStores(Stores stores) {
  std::swap(settings_, stores.settings);
  std::swap(hallOfFame_, stores.hallOfFame);
  return stores;
}

void Engine::queuePointer(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Down) noteInput();
  pointerQueue_.push_back(event);
}

void Engine::registerScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void Engine::loadScene(std::string name) {
  pendingScene_ = std::move(name);
}

void Engine::loadSceneNow(const std::string& name) {
  if (sceneBusy_) {
    // Replacing the scene under running code (a frame, or a scene still being built and
    // awoken) would free that very code.
    logWarning("loadSceneNow(\"" + name + "\") inside a frame: loading at the end of the frame instead");
    loadScene(name);
    return;
  }
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    logError("loadScene: no scene named \"" + name + "\" is registered; the current scene stays");
    return;
  }
  // A load the old scene asked for is superseded by this one.
  pendingScene_.clear();
  sceneBusy_ = true;
  // The old scene goes first, so that its single instances are gone before the new ones awake.
  // Its removal hooks run while it is still the engine's scene.
  scene_->removeAll();
  scene_.reset();
  time_.reset();
  accumulator_ = 0;
  pointerQueue_.clear();
  scene_ = std::make_unique<Scene>(*this, name);
  {
    Scene::BuildScope scope(*scene_);
    it->second(*scene_);
  }
  sceneBusy_ = false;
}

void Engine::startPending() {
  if (sceneBusy_) return;
  sceneBusy_ = true;
  scene_->runPendingStarts();
  sceneBusy_ = false;
}

void Engine::frame(float dt) {
  if (sceneBusy_) {
    logError("frame: called from inside a frame or a scene build; ignored");
    return;
  }
  sceneBusy_ = true;
  time_.beginFrame(dt);
  Scene& scene = *scene_;

  // 1. Components created or activated since the last frame start.
  scene.runPendingStarts();

  // 2. Input events and actions posted from other threads.
  std::vector<PointerEvent> events;
  events.swap(pointerQueue_);
  for (const PointerEvent& e : events) {
    // An event may bring up a panel whose buttons the next event presses.
    scene.runPendingStarts();
    scene.ui().dispatch(e);
  }
  mainLoop_.runPosted();

  // 3. Physics steps with their events.
  runFixedSteps(dt);

  // 4. Per-frame updates.
  scene.runUpdates();

  // 5. Animations and their clip events.
  scene.animation().advance(dt);

  // 6. Sequences and repeating calls whose time has come.
  scene.runTimers(time_.now());

  // 7. Removals, then a pending scene load.
  scene.flushRemovals();
  sceneBusy_ = false;
  applyPendingLoad();
  audio_.backend().update();
}

void Engine::runFixedSteps(float dt) {
  accumulator_ += dt;
  int steps = 0;
  // A little slack keeps 50 steps per second exact when frame times do not add up exactly.
  while (accumulator_ + 1e-5f >= Time::kFixedStep) {
    if (steps == maxCatchUpSteps_) {
      accumulator_ = 0;  // too far behind: drop the backlog rather than spiral
      break;
    }
    accumulator_ -= Time::kFixedStep;
    ++steps;
    time_.setInFixedStep(true);
    scene_->runFixedUpdates();
    scene_->physics().step(Time::kFixedStep);
    time_.setInFixedStep(false);
  }
}

void Engine::applyPendingLoad() {
  if (pendingScene_.empty()) return;
  std::string name;
  name.swap(pendingScene_);
  loadSceneNow(name);
}

}  // namespace engine
