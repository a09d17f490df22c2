#pragma once
// The main menu's attract mode: after 30 s on a menu left alone (no press, key or pad; no
// one-time panel, hall of fame, advertisement or started action showing) a demo game of "juego" plays with
// the bot at the controls behind a "DEMO - tap to play" caption. Any input ends it and the menu
// comes back as it was. A demo writes nothing to the player's store: it plays on a copy in
// memory (and an empty hall of fame there), put in the player's stores' place while the demo's
// scene is built and taken away again when any other scene is. The menu that comes back makes
// the same draws (sky, livery) as before.
//
// The attract mode wraps the scenes' builders (registerScenes does it), so that it outlives
// the scene changes it makes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace torreta {
class ComunJuego;
}

namespace torreta::bot {

class AttractMode : public std::enable_shared_from_this<AttractMode> {
 public:
  static constexpr float kIdleSeconds = 30.0f;
  // A demo whose game has ended goes back to the menu this long after.
  static constexpr float kGameOverSeconds = 8.0f;

  AttractMode(engine::Engine& engine, std::string gameScene);
  ~AttractMode();

  // The builders to register: the menu's with its idle watch, the game's with the demo when one
  // is starting, and any other scene's. Each but the demo's takes the player's store back.
  engine::SceneBuilder aroundMenu(engine::SceneBuilder build);
  engine::SceneBuilder aroundGame(engine::SceneBuilder build);
  engine::SceneBuilder aroundOther(engine::SceneBuilder build);

  bool demoRunning() const { return playerStores_.settings != nullptr; }
  // The demo's game starts at the end of this frame, on a copy of the player's store.
  void startDemo();
  // The menu comes back at the end of this frame, on the player's store.
  void endDemo();

 private:
  void takePlayerStoreBack();
  void buildDemo(engine::Scene& scene);

  engine::Engine& engine_;
  std::string gameScene_;
  std::string menuScene_;
  engine::Engine::Stores playerStores_;               // put aside while a demo plays
  std::unique_ptr<engine::SettingsStore> demoStore_;  // the copy, until the demo's build
  std::uint64_t demoSeed_ = 1;
  engine::Random menuDraws_;  // the draws as the menu's last build found them
};

// On the menu: counts the seconds it is left alone and starts the demo at kIdleSeconds.
class MenuIdleWatch : public engine::Component {
 public:
  std::weak_ptr<AttractMode> attract;

  void onStart() override;
  void onUpdate() override;
  float idleSeconds() const { return idle_; }

 private:
  bool menuAtRest() const;
  std::uint64_t inputSeen_ = 0;
  float idle_ = 0;
  // The panels that ask the player something, built with the menu (the card comes later).
  std::vector<engine::Ref<engine::SceneObject>> panels_;
};

// On the demo's game: ends the demo on any input, or a while after its game has ended.
class DemoWatch : public engine::Component {
 public:
  std::weak_ptr<AttractMode> attract;

  void onStart() override;
  void onUpdate() override;

 private:
  std::uint64_t inputSeen_ = 0;
  float overFor_ = 0;
  bool ended_ = false;
  engine::Ref<ComunJuego> comun_;
};

// Names of the demo's pieces, for scripts and tests.
namespace demoNames {
inline constexpr const char* kWatch = "AttractMode";
inline constexpr const char* kCanvas = "CanvasDemo";
inline constexpr const char* kButton = "BtnDemo";
inline constexpr const char* kCaption = "TextDemo";
}  // namespace demoNames

}  // namespace torreta::bot
