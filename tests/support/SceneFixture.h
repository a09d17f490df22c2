#pragma once
// A small fixture scene for component and engine tests: build a scene in code, then step
// frames with a fixed frame time, headless, with an in-memory settings store.

#include <cmath>
#include <functional>

#include "platform/core/Engine.h"

namespace testing_support {

class SceneFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SceneFixture(engine::EngineConfig config = {}) : engine_(std::move(config)) {}

  engine::Engine& engine() { return engine_; }
  engine::Scene& scene() { return engine_.scene(); }

  // Loads a scene built by `builder` (awakes run once it returns), before the first frame.
  void build(std::function<void(engine::Scene&)> builder, const std::string& name = "test") {
    engine_.registerScene(name, std::move(builder));
    engine_.loadSceneNow(name);
  }
  void frames(int count = 1, float dt = kFrame) {
    for (int i = 0; i < count; ++i) engine_.frame(dt);
  }
  // Runs whole frames until `seconds` of game time have passed.
  void seconds(float s, float dt = kFrame) { frames(static_cast<int>(std::lround(s / dt)), dt); }

 private:
  engine::Engine engine_;
};

}  // namespace testing_support
