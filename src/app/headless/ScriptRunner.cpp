/*
 * Carries out a scenario script on an engine, line by line. runLine wraps a line in a Command, and
 * execute looks up its first word and calls the handler, which reads the remaining words and then
 * acts. A mistake in the script is thrown by fail and becomes a ScriptError with the line number,
 * which ends the run; a touch the player could not make only gives a warning. Game time moves in
 * `scene`, `wait` and `frames`, so other commands on successive lines act between the same two
 * frames.
 */
#include "app/headless/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>

#include "app/headless/Dump.h"
#include "app/headless/Reports.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/NumberText.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {
namespace {

constexpr double kMaxWaitSeconds = ScriptRunner::kMaxWaitSeconds;
// The same limit for `frames` as for `wait`: 86400 seconds at 60 frames a second are 5184000
// frames.
constexpr long kMaxFrames = static_cast<long>(kMaxWaitSeconds * ScriptRunner::kFramesPerSecond);

// A type of its own, so that runLine catches mistakes in the script and lets any other exception
// through.
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn, it lets callers use a pointer right after the check that called it.
[[noreturn]] void fail(const std::string& message) {
  throw ScriptFailure(message);
}

// Counts '\r' as a blank, so scripts with Windows line ends read the same. Unlike std::isspace it
// does not depend on the locale and takes the negative char values that UTF-8 bytes can have.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Returns a view into the caller's text, which must outlive it.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
T parseNumber(std::string_view text, const char* what) {
  // `what` completes the message, as in "'abc' is not a number". Infinity and NaN are refused for
  // the floating types, so the range checks in the handlers need not think of them.
  T value{};
  if (!engine::parseNumber(text, value)) fail("'" + std::string(text) + "' is not " + what);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) fail("'" + std::string(text) + "' is not a finite number");
  return value;
}

}  // namespace

// One script line being read word by word. Words are separated by blanks; a word may be put
// in double quotes to hold blanks; a '#' that starts a word starts a comment.
struct ScriptRunner::Command {
  // Only a view: the line must stay alive as long as the Command, which runLine sees to.
  std::string_view line;
  std::size_t pos = 0;
  std::string name;

  // The next word, or nothing at the end of the line or at a comment. `press "Start Button" # go`
  // gives `press`, then `Start Button`, then nothing. A '#' inside a word, as in `Label#2`,
  // belongs to it, and a quoted word may start with one.
  std::optional<std::string> nextWord() {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    // `pos` stays on the '#', so asking again gives nothing again.
    if (pos >= line.size() || line[pos] == '#') return std::nullopt;
    if (line[pos] == '"') {
      // There are no escapes: the next quote ends the word, so a quoted name cannot contain one.
      const std::size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) fail("a quoted name has no closing '\"'");
      std::string word(line.substr(pos + 1, close - pos - 1));
      pos = close + 1;
      // `"Start"Button` is thus an error and not quietly two words.
      if (pos < line.size() && !isBlank(line[pos])) fail("a blank must follow the closing '\"'");
      return word;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos])) ++pos;
    return std::string(line.substr(start, pos - start));
  }
  // For a word the command cannot do without. `what` completes the message, as in "'press' needs a
  // button name".
  std::string word(const char* what) {
    auto next = nextWord();
    if (!next) fail("'" + name + "' needs " + what);
    return *next;
  }
  // Everything after the words read so far, blanks at both ends left out, '#' included.
  std::string rest() {
    // Quotes are not taken off here: after `set string greeting`, the rest `"hi" # there` is kept
    // exactly as written.
    const std::string_view text = trim(line.substr(std::min(pos, line.size())));
    pos = line.size();
    return std::string(text);
  }
  // Handlers call this before they change anything in the game's state of controls or settings, so
  // a line with a word too many is refused whole. A comment at the end is fine, as nextWord stops
  // there.
  void noMore() {
    if (auto extra = nextWord()) fail("'" + name + "' takes no more values, not '" + *extra + "'");
  }
};

std::string ScriptError::describe() const {
  return "script:" + std::to_string(line) + ": " + message;
}

ScriptRunner::ScriptRunner(engine::Engine& engine, std::ostream& out, std::ostream& diagnostics)
    : engine_(engine), out_(out), diagnostics_(diagnostics) {}

// Lines count from 1, blank ones and comments included, so the number matches an editor's. The
// first error ends the script. A read error looks like the end of the script here, so the caller
// has to ask the stream.
std::optional<ScriptError> ScriptRunner::run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number)
    if (auto error = runLine(line, number)) return error;
  return std::nullopt;
}

std::optional<ScriptError> ScriptRunner::runLine(std::string_view line, int number) {
  // Set before anything runs, because warn() puts this number in front of its message.
  line_ = number;
  Command command{.line = line, .pos = 0, .name = {}};
  try {
    auto name = command.nextWord();
    if (!name) return std::nullopt;  // blank or comment
    command.name = *name;
    execute(command);
  } catch (const ScriptFailure& failure) {
    return ScriptError{number, failure.what()};
  }
  return std::nullopt;
}

void ScriptRunner::execute(Command& command) {
  using Handler = void (ScriptRunner::*)(Command&);
  // Built once, at the first command. A new command needs its handler and an entry here; names
  // must match exactly, capitals included.
  static const std::map<std::string, Handler, std::less<>> handlers = {
      {"scene", &ScriptRunner::doScene},     {"lang", &ScriptRunner::doLang},
      {"wait", &ScriptRunner::doWait},       {"frames", &ScriptRunner::doFrames},
      {"press", &ScriptRunner::doPress},     {"release", &ScriptRunner::doRelease},
      {"click", &ScriptRunner::doClick},     {"joystick", &ScriptRunner::doJoystick},
      {"fire", &ScriptRunner::doFire},       {"set", &ScriptRunner::doSet},
      {"random", &ScriptRunner::doRandom},   {"watch", &ScriptRunner::doWatch},
      {"dump", &ScriptRunner::doDump},       {"ads", &ScriptRunner::doAds},
      {"tilt", &ScriptRunner::doTilt},       {"hold", &ScriptRunner::doHold},
      {"slide", &ScriptRunner::doSlide},     {"hall", &ScriptRunner::doHall},
      {"summary", &ScriptRunner::doSummary},
  };
  const auto it = handlers.find(command.name);
  if (it == handlers.end()) fail("unknown command '" + command.name + "'");
  (this->*it->second)(command);
}

void ScriptRunner::runFrames(long count) {
  // Each frame advances by the same fixed time, however long it really takes, so the speed of the
  // machine does not change the steps of a script.
  for (long i = 0; i < count; ++i) engine_.frame(kFrameTime);
}

std::string ScriptRunner::dump() const {
  return dumpState(engine_, watched_);
}

// --- Scenes, language and time -------------------------------------------------------------

void ScriptRunner::spendFrames(long count) {
  // A negative budget means no limit. The check comes before any frame is run: with 100 left and
  // 101 asked, the line fails and the 100 remain.
  if (frameBudget_ < 0) return;
  if (count > frameBudget_)
    fail("the script's frame budget is spent (" + std::to_string(frameBudget_) + " frames left, " +
         std::to_string(count) + " asked)");
  frameBudget_ -= count;
}

void ScriptRunner::doScene(Command& command) {
  const std::string name = command.word("a scene name");
  command.noMore();
  // Two is the most loadScene can run: one frame for a load already pending and one for the new
  // scene. Both are charged even if nothing was pending. An unknown scene costs nothing and gets
  // its own message below.
  if (engine_.hasScene(name)) spendFrames(2);
  if (!loadScene(name)) fail("no scene named '" + name + "' in this build");
}

// Reports an unknown name by returning false, so that `scene` and --scene can each word their own
// error.
bool ScriptRunner::loadScene(const std::string& name) {
  if (!engine_.hasScene(name)) return false;
  // A load the game asked for (a button's handler) would otherwise replace the script's scene
  // at the end of its first frame: let it happen first, as it would have.
  if (engine_.sceneLoadPending()) runFrames(1);
  engine_.loadSceneNow(name);
  // The next script line therefore finds the scene after its first frame.
  runFrames(1);
  return true;
}

void ScriptRunner::doLang(Command& command) {
  const std::string language = command.word("a language name, such as Spanish or English");
  command.noMore();
  engine_.app().setLanguageOverride(language);
}

void ScriptRunner::doWait(Command& command) {
  const std::string text = command.word("a number of seconds");
  command.noMore();
  const double seconds = parseNumber<double>(text, "a number of seconds");
  // Checked before the conversion to frames, so a huge number cannot overflow it.
  if (seconds < 0 || seconds > kMaxWaitSeconds) fail("wait takes 0 to 86400 seconds, not " + text);
  // The charge is rounded to the nearest frame: at 60 a second, 0.5 seconds cost 30 frames, and
  // 0.01 seconds, 0.6 of a frame, cost 1.
  spendFrames(std::lround(seconds * kFramesPerSecond));
  runSeconds(seconds);
}

void ScriptRunner::doFrames(Command& command) {
  const std::string text = command.word("a number of frames");
  command.noMore();
  const long count = parseNumber<long>(text, "a whole number of frames");
  if (count < 0 || count > kMaxFrames)
    fail("frames takes 0 to " + std::to_string(kMaxFrames) + ", not " + text);
  spendFrames(count);
  runFrames(count);
}

// --- Buttons, joystick and fire button -----------------------------------------------------

namespace {

// Never returns without an object: an unknown name ends the script, unlike an object that exists
// but cannot be touched, which gives a warning.
engine::SceneObject& objectNamed(engine::Engine& engine, const std::string& name) {
  engine::SceneObject* object = engine.scene().find(name);
  if (!object) fail("no object named '" + name + "' in scene '" + engine.activeSceneName() + "'");
  return *object;
}

engine::Button& buttonNamed(engine::Engine& engine, const std::string& name) {
  auto* button = objectNamed(engine, name).get<engine::Button>();
  if (!button) fail("object '" + name + "' has no button");
  return *button;
}

// The scene's control for `fire` or `joystick` (Scene::controls, filled by the scene's builders).
template <class T>
T& control(engine::Engine& engine, const engine::Ref<T>& which, const char* what) {
  // The control is optional in a scene, so an empty reference is a mistake in the script and not a
  // crash.
  if (!which) fail(std::string("scene '") + engine.activeSceneName() + "' has no " + what);
  return *which;
}

// Whether any of the element's rectangle lies on its screen canvas's reference area, the
// area the player sees. Panels put away by moving them far aside are off it.
bool onScreen(const engine::UiElement& element) {
  const engine::Canvas* canvas = element.canvas();
  // An element without a canvas has no area to be compared with and counts as visible.
  if (!canvas) return true;
  // The canvas has its origin in the middle, so the area reaches half the size each way. With a
  // reference of 1280 by 720, x runs from -640 to 640: a rectangle from 600 to 700 still counts,
  // one from 641 to 700 does not.
  const engine::Vec2 half = canvas->referenceResolution * 0.5f;
  const engine::UiElement::Rect rect = element.canvasRect();
  return rect.max.x >= -half.x && rect.min.x <= half.x && rect.max.y >= -half.y && rect.min.y <= half.y;
}

// Why a pointer could not press this element now, or "" when it could. Elements covering it
// are not considered: a script names the element it means.
std::string whyNotTouchable(const engine::UiElement& element) {
  // The first reason found is the one reported. Each is worded to follow the element's name, as in
  // "button 'Start' is hidden; the press does nothing".
  if (!element.object().activeInHierarchy()) return "is hidden";
  if (!element.enabled()) return "is disabled";
  if (!element.receivesPointer()) return "is not interactable";
  if (const engine::Canvas* canvas = element.canvas(); canvas && canvas->worldSpace)
    return "is on a world-space canvas";
  if (const engine::Canvas* canvas = element.canvas(); canvas && !canvas->isActiveAndEnabled())
    return "is on a switched-off canvas";
  if (!onScreen(element)) return "is off the screen";
  return "";
}

}  // namespace

void ScriptRunner::warn(const std::string& message) {
  // One write for the whole line: standard error is unbuffered, and the advertising workers log
  // to it too, so a line written piece by piece could be cut by theirs.
  diagnostics_ << ("script:" + std::to_string(line_) + ": warning: " + message + '\n') << std::flush;
}

void ScriptRunner::pressButton(engine::Button& button) {
  const std::string& name = button.object().name();
  // Noted before the checks, so even a press that does nothing counts as input from the player.
  engine_.noteInput();
  if (const std::string why = whyNotTouchable(button); !why.empty()) {
    warn("button '" + name + "' " + why + "; the press does nothing");
  } else if (button.pressed()) {
    warn("button '" + name + "' is already held");
  } else {
    button.press();
  }
}

void ScriptRunner::releaseButton(engine::Button& button) {
  const std::string& name = button.object().name();
  // The pointer that pressed a button always gets its release, hidden or not; it counts as a
  // click only where the button can still be touched.
  if (button.pressed())
    button.release(whyNotTouchable(button).empty());
  else
    warn("button '" + name + "' is not held; the release does nothing");
}

std::string ScriptRunner::buttonName(Command& command) {
  const std::string name = command.word("a button name");
  command.noMore();
  return name;
}

void ScriptRunner::doPress(Command& command) {
  const std::string name = buttonName(command);
  engine_.startPending();
  pressButton(buttonNamed(engine_, name));
}

void ScriptRunner::doRelease(Command& command) {
  const std::string name = command.word("a button or slider name");
  command.noMore();
  engine_.startPending();
  // The slider is looked for first, so an object with both a slider and a button is released as a
  // slider.
  if (auto* slider = objectNamed(engine_, name).get<engine::Slider>()) {
    if (slider->held())
      slider->letGo();
    else
      warn("slider '" + name + "' is not held; the release does nothing");
    return;
  }
  releaseButton(buttonNamed(engine_, name));
}

// A finger takes hold of the slider (unless one holds it already) and drags it to the value;
// it stays held until `release`.
void ScriptRunner::doHold(Command& command) {
  holdSlider(command);
}

// Drags a slider to a value and lets go of it, as a finger would.
void ScriptRunner::doSlide(Command& command) {
  // Without a slider there is nothing to let go of, and holdSlider has already given the warning.
  if (engine::Slider* slider = holdSlider(command)) slider->letGo();
}

// Shared by `hold` and `slide`. Gives null only when the slider cannot be touched; a wrong name or
// an object without a slider ends the script.
engine::Slider* ScriptRunner::holdSlider(Command& command) {
  const std::string name = command.word("a slider name and a value");
  const float value = parseNumber<float>(command.word("a value"), "a number");
  command.noMore();
  engine_.startPending();
  engine_.noteInput();
  auto* slider = objectNamed(engine_, name).get<engine::Slider>();
  if (!slider) fail("object '" + name + "' has no slider");
  // A slider already held can still be dragged after it is hidden or disabled, as the finger is on
  // it already.
  if (const std::string why = whyNotTouchable(*slider); !why.empty() && !slider->held()) {
    warn("slider '" + name + "' " + why + "; it cannot be held");
    return nullptr;
  }
  slider->dragTo(value);
  return slider;
}

// Press and release follow each other with no frame between them. To keep a button down for some
// time a script uses `press`, `wait` and `release`.
void ScriptRunner::doClick(Command& command) {
  const std::string name = buttonName(command);
  engine_.startPending();
  engine::Button& button = buttonNamed(engine_, name);
  pressButton(button);
  if (button.pressed()) button.release(true);
}

void ScriptRunner::doFire(Command& command) {
  const std::string state = command.word("on or off");
  command.noMore();
  if (state != "on" && state != "off") fail("fire takes on or off, not '" + state + "'");
  engine_.startPending();
  // The scene names its own fire button, so `fire on` and `fire off` act as `press` and `release`
  // without the script knowing the object's name.
  engine::Button& fire = control(engine_, engine_.scene().controls.fire, "fire button");
  if (state == "on")
    pressButton(fire);
  else
    releaseButton(fire);
}

void ScriptRunner::doJoystick(Command& command) {
  const std::string first = command.word("X Y or off");
  engine_.startPending();
  engine::DragArea& area = control(engine_, engine_.scene().controls.joystick, "joystick");
  if (first == "off") {
    command.noMore();
    // Accepted whether or not the stick is held, without a warning.
    area.letGo();
    return;
  }
  const float x = parseNumber<float>(first, "a number");
  const float y = parseNumber<float>(command.word("X and Y"), "a number");
  command.noMore();
  // Comes after both numbers are read, so a malformed line is not noted as input.
  engine_.noteInput();
  // As with sliders, a stick that is already held can be moved even when it could no longer be
  // taken hold of.
  if (const std::string why = whyNotTouchable(area); !why.empty() && !area.held())
    warn("the joystick '" + area.object().name() + "' " + why + "; it cannot be held");
  else
    area.hold({x, y});
}

// The device's accelerometer reading, in g, as the tilt scheme reads it.
void ScriptRunner::doTilt(Command& command) {
  const float x = parseNumber<float>(command.word("X Y Z"), "a number");
  const float y = parseNumber<float>(command.word("X Y Z"), "a number");
  const float z = parseNumber<float>(command.word("X Y Z"), "a number");
  command.noMore();
  // Set only after all three numbers are read, so a bad line leaves the old reading. No frame is
  // run, so the game can react to it from the next one on.
  engine_.device().acceleration = {x, y, z};
}

// --- Settings, random draws and dumps --------------------------------------------------------

void ScriptRunner::doSet(Command& command) {
  const std::string kind = command.word("int, float or string");
  if (kind != "int" && kind != "float" && kind != "string")
    fail("set takes int, float or string, not '" + kind + "'");
  const std::string key = command.word("a key");
  engine::SettingsStore& settings = engine_.settings();
  if (kind == "string") {
    // Takes the rest of the line, so the text may hold blanks without quotes, but a comment after
    // it would be stored too. With nothing after the key the stored text is empty, while `int` and
    // `float` insist on a value.
    settings.setString(key, command.rest());
    return;
  }
  const std::string text = command.word("a value");
  command.noMore();
  if (kind == "int")
    settings.setInt(key, parseNumber<int>(text, "a whole number that fits an int"));
  else
    settings.setFloat(key, parseNumber<float>(text, "a number"));
}

void ScriptRunner::doRandom(Command& command) {
  std::vector<double> values;
  while (auto word = command.nextWord()) values.push_back(parseNumber<double>(*word, "a number"));
  if (values.empty()) fail("random needs one or more values");
  // Handed over in one go once every word has been read, so a bad number leaves the random source
  // as it was.
  engine_.random().force(values);
}

void ScriptRunner::doWatch(Command& command) {
  std::vector<std::string> names;
  while (auto word = command.nextWord()) names.push_back(*word);
  if (names.empty()) fail("watch needs one or more object names");
  // The set tells which names are new and the list keeps their order: `watch A B A` adds A and B
  // once each, and later `watch` lines add to them. insert copies the name before it is moved into
  // the list. Whether an object exists is not asked here; the dump shows null for one that does
  // not.
  for (std::string& name : names)
    if (watchedSet_.insert(name).second) watched_.push_back(std::move(name));
}

void ScriptRunner::doAds(Command& command) {
  const std::string what = command.word("'content'");
  if (what != "content") fail("ads takes 'content missing' or 'content present', not '" + what + "'");
  const std::string state = command.word("'missing' or 'present'");
  command.noMore();
  if (state != "missing" && state != "present")
    fail("ads content is 'missing' or 'present', not '" + state + "'");
  // Only the house network can have its content switched off, so with any other the cast gives
  // null and the script ends with an error.
  auto* house = dynamic_cast<engine::ads::HouseAdNetwork*>(&engine_.ads());
  if (!house) fail("the advertising layer of this build is not the house network");
  house->setContentMissing(state == "missing");
}

void ScriptRunner::doDump(Command& command) {
  command.noMore();
  // Flushed at once, so a program reading the output has the line before the next command runs.
  out_ << dump() << '\n' << std::flush;
}

void ScriptRunner::doHall(Command& command) {
  command.noMore();
  out_ << hallReport(engine_) << '\n' << std::flush;
}

void ScriptRunner::doSummary(Command& command) {
  command.noMore();
  out_ << summaryReport(engine_) << '\n' << std::flush;
}

}  // namespace torreta
