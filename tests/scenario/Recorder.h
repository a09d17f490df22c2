#pragma once
// A script written while it is played: every line goes to an engine of the test's own through
// the script runner and is kept, so that the kept lines replay the same game in the torreta
// executable with the same seed. A player in the test (a marksman) decides each line from
// what the in-process game shows.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "scenes/Scenes.h"
#include "support/Marksman.h"

namespace scenario {

class Recorder {
 public:
  Recorder() : engine_(engine::EngineConfig{.settingsPath = "", .seed = 1, .language = "English"}) {
    torreta::registerScenes(engine_);
  }
  void line(const std::string& text) {
    script_ += text + '\n';
    if (auto error = runner_.runLine(text, ++lines_)) FAIL() << error->describe();
  }
  engine::Engine& engine() { return engine_; }
  const std::string& script() const { return script_; }
  std::vector<std::string> dumps() const {
    std::vector<std::string> out;
    std::istringstream in(out_.str());
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

 private:
  engine::LogCapture log_;  // the game's diagnostic lines stay out of the test's output
  engine::Engine engine_;
  std::ostringstream out_, diagnostics_;
  torreta::ScriptRunner runner_{engine_, out_, diagnostics_};
  std::string script_;
  int lines_ = 0;
};

// What the marksman reads of the turret, in degrees: its heading (-180..180) and the barrels'
// elevation (raised positive); and the script line that holds the joystick where it decided.
inline float heading(engine::Scene& scene) {
  return testing_support::wrap180(scene.find("torreta")->localEuler().y);
}

inline float elevation(engine::Scene& scene) {
  const float x = scene.find("cañones")->localEuler().x;
  return x > 180 ? 360 - x : -x;
}

inline std::string joystick(const testing_support::Aim& aim) {
  char text[64];
  std::snprintf(text, sizeof text, "joystick %.4f %.4f", aim.x, aim.y);
  return text;
}

}  // namespace scenario
