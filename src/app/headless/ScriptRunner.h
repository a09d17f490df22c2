#pragma once
// Plays a scenario script on an engine, one command a line, as a player would: buttons are
// pressed and released through their own handlers, the joystick is held at a position, time
// passes in whole frames of 1/60 s. The language is written down in docs/SCRIPTS.md.
//
// The runner never registers scenes: give it an engine with the scenes the script loads.

#include <cmath>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Widgets.h"

namespace torreta {

struct ScriptError {
  int line = 0;
  std::string message;
  // "script:LINE: message", the form printed on standard error.
  std::string describe() const;
};

class ScriptRunner {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameTime = 1.0f / kFramesPerSecond;
  // Longest wait one command (or a headless run's --seconds) may ask for: a day of game time.
  static constexpr double kMaxWaitSeconds = 24 * 60 * 60;

  // JSON dump lines go to `out`; warnings (a press on a hidden button, ...) to `diagnostics`.
  ScriptRunner(engine::Engine& engine, std::ostream& out, std::ostream& diagnostics);

  // Runs every line to the end of the script, or up to and including the first bad line.
  std::optional<ScriptError> run(std::istream& script);
  // Runs one line; `number` is its line number for messages.
  std::optional<ScriptError> runLine(std::string_view line, int number);

  // Loads a registered scene and runs its first frame, so that its objects have started.
  // False, with nothing changed, when no scene has that name.
  bool loadScene(const std::string& name);
  void runFrames(long count);
  // Whole frames: `seconds` rounded to the nearest frame.
  void runSeconds(double seconds) { runFrames(std::lround(seconds * kFramesPerSecond)); }
  std::string dump() const;
  const std::vector<std::string>& watched() const { return watched_; }
  // Caps the frames the script's commands may run from now on, all commands together; a
  // command that would go past the cap is a bad line. For scripts from outside that must end
  // soon whatever they ask (the fuzzer's); without it only each command is bounded.
  void limitFrames(long total) { frameBudget_ = total; }

 private:
  struct Command;
  void execute(Command& command);
  void doScene(Command& command);
  void doLang(Command& command);
  void doWait(Command& command);
  void doFrames(Command& command);
  void doPress(Command& command);
  void doRelease(Command& command);
  void doClick(Command& command);
  void doJoystick(Command& command);
  void doFire(Command& command);
  void doTilt(Command& command);
  void doSet(Command& command);
  void doRandom(Command& command);
  void doWatch(Command& command);
  void doDump(Command& command);
  void doHall(Command& command);
  void doSummary(Command& command);
  void doAds(Command& command);
  void doHold(Command& command);
  void doSlide(Command& command);
  engine::Slider* holdSlider(Command& command);
  std::string buttonName(Command& command);
  void pressButton(engine::Button& button);
  void releaseButton(engine::Button& button);
  void warn(const std::string& message);
  // Takes `count` frames from the budget, failing the line when it has not that many left.
  void spendFrames(long count);

  engine::Engine& engine_;
  std::ostream& out_;
  std::ostream& diagnostics_;
  std::vector<std::string> watched_;
  std::unordered_set<std::string> watchedSet_;  // the same names, for the duplicate check
  int line_ = 0;
  long frameBudget_ = -1;  // frames the commands may still run; -1: no cap
};

}  // namespace torreta
