#pragma once
// The engine: owns the scene manager, time, random, the settings store, audio, application
// services, the main-loop queue and the advertising layer, and runs one frame in this order:
//   1. pending starts          2. input events and posted actions (what an event brought
//                                 up starts before the next event)
//   3. fixed steps (physics)   4. updates
//   5. animations              6. sequences and repeating calls
//   7. removals and a pending scene load, then the audio back end's update.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/AppServices.h"
#include "platform/services/MainLoop.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Pointer.h"

namespace engine {

class HallOfFameStore;
using SceneBuilder = std::function<void(Scene&)>;

struct EngineConfig {
  std::string settingsPath;  // "" keeps the store in memory
  std::uint64_t seed = 1;
  std::string language;     // "" reads the locale
  int maxCatchUpSteps = 8;  // physics steps per frame at most; the rest of the backlog is dropped
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Random& random() { return random_; }
  SettingsStore& settings() { return *settings_; }
  // The hall of fame's table, in the settings store's file (in memory with it); opened on
  // first use.
  HallOfFameStore& hallOfFame();
  // What the engine keeps of the player between runs: the settings and the hall of fame's
  // table beside them (null: opened on first use, in the settings' file).
  struct Stores {
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<HallOfFameStore> hallOfFame;
  };
  // Puts other stores in the player's and hands back those that were there: for a run that
  // must leave the player's alone (a demo plays on a copy in memory). Between scenes only:
  // components reach the stores through the engine each time.
  Stores replaceStores(Stores stores);
  AudioSystem& audio() { return audio_; }
  AppServices& app() { return app_; }
  DeviceInput& device() { return device_; }
  MainLoop& mainLoop() { return mainLoop_; }
  // The advertising layer: house advertisements unless a test or a platform puts another.
  ads::AdNetwork& ads() { return *ads_; }
  void setAds(std::unique_ptr<ads::AdNetwork> network) { ads_ = std::move(network); }

  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
  // Takes effect at the end of the current frame (or of the next one, outside a frame).
  void loadScene(std::string name);
  // Replaces the scene at once; for start-up and tests. Called from inside a frame or from a
  // scene's own build it logs a warning and acts as loadScene, since the running code belongs
  // to the scene it would free.
  void loadSceneNow(const std::string& name);
  Scene& scene() { return *scene_; }
  const std::string& activeSceneName() const { return scene_->name(); }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }

  void queuePointer(const PointerEvent& event);
  // The player did something: a press, a key, a gamepad's button or stick. Front ends and
  // scripts report it; the count tells those who wait for a player (the main menu's demo)
  // that one is there. Pointer presses queued here count by themselves.
  void noteInput() { ++inputCount_; }
  std::uint64_t inputCount() const { return inputCount_; }
  // Runs the starts the scene still owes: components made or brought up since the last frame
  // began, a scene loaded at the end of the last frame. Whatever acts on components between
  // frames (a script's press, a key held for the fire button) calls it first, so that no
  // component gets input before its start. Inside a frame or a scene build it does nothing.
  void startPending();

  // One frame of `dt` seconds. Called from inside a frame or a scene build it logs and returns.
  void frame(float dt);

 private:
  void runFixedSteps(float dt);
  void applyPendingLoad();

  Time time_;
  Random random_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<HallOfFameStore> hallOfFame_;
  AudioSystem audio_;
  AppServices app_;
  DeviceInput device_;
  MainLoop mainLoop_;
  std::unique_ptr<ads::AdNetwork> ads_;  // after the main loop: its work posts there
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  std::vector<PointerEvent> pointerQueue_;
  std::uint64_t inputCount_ = 0;
  float accumulator_ = 0;
  int maxCatchUpSteps_;
  bool sceneBusy_ = false;  // a frame or a scene build is running: loads must wait
};

}  // namespace engine
