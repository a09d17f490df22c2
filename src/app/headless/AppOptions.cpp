/*
 * Turns the command line into AppOptions by way of one table, which drives both the parsing and
 * the help text. Each argument is looked up in the table and its entry sets a switch or reads a
 * value, with the first problem ending the parse. Rules between options are checked once all are
 * read, and the headless mode that a script or the bot implies is set last.
 */
#include "app/headless/AppOptions.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "platform/core/NumberText.h"
#include "platform/store/SettingsStore.h"
#include "scenes/Autoplay.h"

namespace torreta {
namespace {

// Reads an option's value into the options; returns "" or what is wrong with the value.
using ValueReader = std::function<std::string(AppOptions&, std::string_view)>;

// An entry fills either `setSwitch` or `readValue`, and `valueName` decides which one
// parseArguments calls. The two must agree, because calling an empty std::function throws.
struct OptionSpec {
  std::string_view name;
  std::string_view valueName;  // "" for a switch
  std::string_view help;
  std::function<void(AppOptions&)> setSwitch;
  ValueReader readValue;
};

using engine::parseNumber;

// Like the other readers, it writes to the options only once the value has passed its checks.
std::string readSeed(AppOptions& o, std::string_view v) {
  std::uint64_t seed = 0;
  if (!parseNumber(v, seed)) return "expects a whole number from 0 to 18446744073709551615";
  o.seed = seed;
  return "";
}

// NaN compares false with both bounds, so the isfinite test is what refuses it. The message spells
// the limit out and has to follow kMaxWaitSeconds.
std::string readSeconds(AppOptions& o, std::string_view v) {
  double seconds = 0;
  if (!parseNumber(v, seconds) || !std::isfinite(seconds) || seconds < 0 ||
      seconds > ScriptRunner::kMaxWaitSeconds)
    return "expects a number of seconds from 0 to 86400";
  o.seconds = seconds;
  return "";
}

std::string readFrames(AppOptions& o, std::string_view v) {
  int frames = 0;
  if (!parseNumber(v, frames) || frames < 0) return "expects a whole number, 0 or more";
  o.frames = frames;
  return "";
}

// Splits at the first 'x': "1280x720" gives 1280 and 720. Both sides must lie from 1 to 16384.
std::string readSize(AppOptions& o, std::string_view v) {
  const auto x = v.find('x');
  int w = 0, h = 0;
  if (x == std::string_view::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) ||
      w <= 0 || h <= 0 || w > 16384 || h > 16384)
    return "expects WIDTHxHEIGHT in pixels, such as 1280x720";
  o.width = w;
  o.height = h;
  return "";
}

// As many games as a night's run would play: a typo of a few more digits is refused.
constexpr int kMaxGames = 100000;

std::string readGames(AppOptions& o, std::string_view v) {
  int games = 0;
  if (!parseNumber(v, games) || games < 1 || games > kMaxGames)
    return "expects a whole number of games from 1 to 100000";
  o.games = games;
  return "";
}

std::string readSkill(AppOptions& o, std::string_view v) {
  const std::optional<double> skill = bot::parseSkill(v);
  if (!skill) return "expects a number from 0 (casual) to 1 (perfect aim), or casual, good or perfect";
  o.skill = *skill;
  return "";
}

// Makes a reader for any text field, given as a pointer to member. Empty text is refused because
// an empty field elsewhere means the option was not given: "--script=" would otherwise pass for a
// run without a script.
ValueReader readText(std::string AppOptions::*field) {
  return [field](AppOptions& o, std::string_view v) -> std::string {
    if (v.empty()) return "expects a value that is not empty";
    o.*field = std::string(v);
    return "";
  };
}

// Built on the first call and kept for the whole run, so the pointers findOption returns into it
// stay valid. The help lists the options in this order.
const std::vector<OptionSpec>& optionTable() {
  static const std::vector<OptionSpec> table = {
      {"--headless",
       "",
       "run with no window and no audio device, at 1/60 s a frame",
       [](AppOptions& o) { o.headless = true; },
       {}},
      {"--script",
       "FILE",
       "play a scenario script (implies --headless, unless --screenshot draws its end)",
       {},
       readText(&AppOptions::script)},
      {"--data-dir", "DIR", "keep the settings store in DIR/settings.db", {}, readText(&AppOptions::dataDir)},
      {"--seed", "N", "seed the random draws (headless default 1)", {}, readSeed},
      {"--lang",
       "NAME",
       "system language by English name: Spanish, English, ...",
       {},
       readText(&AppOptions::lang)},
      {"--seconds",
       "S",
       "simulated seconds of a headless run without a script (default 10)",
       {},
       readSeconds},
      {"--scene", "NAME", "open this scene instead of the start scene", {}, readText(&AppOptions::scene)},
      {"--fullscreen", "", "open the window full screen", [](AppOptions& o) { o.fullscreen = true; }, {}},
      {"--windowed", "", "open a window (the default)", [](AppOptions& o) { o.windowed = true; }, {}},
      {"--size", "WxH", "window size in pixels (default 1280x720)", {}, readSize},
      {"--noaudio", "", "do not open an audio device", [](AppOptions& o) { o.noAudio = true; }, {}},
      {"--screenshot",
       "FILE",
       "draw, save the last frame to FILE as PNG and quit",
       {},
       readText(&AppOptions::screenshot)},
      {"--frames", "N", "draw N frames, then quit (0 = until the window is closed)", {}, readFrames},
      {"--autoplay",
       "",
       "the bot plays whole games headless, one JSON line each and a summary (implies --headless)",
       [](AppOptions& o) { o.autoplay = true; },
       {}},
      {"--games", "N", "how many games --autoplay plays (default 1), seeds S, S+1, ...", {}, readGames},
      {"--skill",
       "K",
       "the bot's skill for --autoplay: 0 (casual) to 1 (perfect aim), or casual, good, perfect (default "
       "0.6)",
       {},
       readSkill},
      {"--version", "", "print the version and exit", [](AppOptions& o) { o.version = true; }, {}},
      {"--help", "", "print this help and exit", [](AppOptions& o) { o.help = true; }, {}},
  };
  return table;
}

// Names must match in full, with no abbreviations; null means there is no such option.
const OptionSpec* findOption(std::string_view name) {
  for (const OptionSpec& spec : optionTable())
    if (spec.name == name) return &spec;
  return nullptr;
}

// The bot plays its own games: a script, a picture or a window have no part in them, and the
// game count and skill mean nothing without it.
std::string autoplayConflict(const AppOptions& o, bool explicitGames) {
  // `explicitGames` is passed in because the count alone can't tell: "--games 1" leaves the same
  // value as the default.
  if (!o.autoplay) {
    if (explicitGames) return "--games needs --autoplay";
    if (o.skill) return "--skill needs --autoplay";
    return "";
  }
  if (!o.script.empty()) return "--autoplay and --script exclude each other: the bot plays without a script";
  // "--frames 0" passes, being the same as no limit.
  if (!o.screenshot.empty() || o.frames > 0)
    return "--autoplay runs headless: it takes no --screenshot or --frames";
  if (o.fullscreen || o.windowed) return "--autoplay runs headless: it opens no window";
  if (!o.scene.empty() && o.scene != "juego" && o.scene != "practicas")
    return "--autoplay plays 'juego' or 'practicas', not '" + o.scene + "'";
  return "";
}

// Takes the result by value and hands it back with the options read so far; 2 is the exit code the
// help gives for a bad command line.
ParseResult failure(ParseResult result, std::string message) {
  result.error = "torreta: " + message + " (see --help)";
  result.exitCode = 2;
  return result;
}

}  // namespace

// An option given twice keeps its last value. --help and --version only set their flags here, so a
// mistake beside them still fails the parse.
ParseResult parseArguments(int argc, char** argv) {
  ParseResult result;
  bool explicitGames = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::optional<std::string_view> inlineValue;
    // Only the first '=' splits: "--script=a=b.txt" gives the name "--script" and the value
    // "a=b.txt".
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionSpec* spec = findOption(arg);
    if (!spec && !arg.starts_with("-"))
      return failure(result, "unexpected argument '" + std::string(arg) + "'");
    if (!spec) return failure(result, "unknown option '" + std::string(argv[i]) + "'");
    const std::string name(arg);
    if (name == "--games") explicitGames = true;
    if (spec->valueName.empty()) {
      if (inlineValue) return failure(result, name + " takes no value");
      spec->setSwitch(result.options);
      continue;
    }
    // The next argument is taken as the value even when it starts with a dash, so "--seconds -1"
    // reaches the reader and gets its message about the range.
    if (!inlineValue) {
      if (i + 1 >= argc) return failure(result, name + " needs " + std::string(spec->valueName));
      inlineValue = argv[++i];
    }
    // The pieces join into one sentence, as in "--games expects a whole number of games from 1 to
    // 100000, not '0'".
    if (std::string problem = spec->readValue(result.options, *inlineValue); !problem.empty())
      return failure(result, name + " " + problem + ", not '" + std::string(*inlineValue) + "'");
  }
  // Checked after the loop, so the order of the options on the command line makes no difference.
  if (result.options.fullscreen && result.options.windowed)
    return failure(result, "--fullscreen and --windowed exclude each other");
  if (const std::string problem = autoplayConflict(result.options, explicitGames); !problem.empty())
    return failure(result, problem);
  // A script drives the game itself, at a fixed frame time, headless; with --screenshot the
  // window draws the picture where it ends.
  if (!result.options.script.empty() && result.options.screenshot.empty()) result.options.headless = true;
  // By now autoplayConflict has refused the options that would need a window.
  if (result.options.autoplay) result.options.headless = true;
  return result;
}

std::string usageText() {
  std::string text =
      "Usage: torreta [options]\n"
      "Torreta, a 3D air-defence game. Without --headless it opens a window.\n\nOptions:\n";
  for (const OptionSpec& spec : optionTable()) {
    std::string left = "  " + std::string(spec.name);
    if (!spec.valueName.empty()) left += " " + std::string(spec.valueName);
    // Pads the left column to 22 characters, or to one space past a longer entry: "  --screenshot
    // FILE" has 19 and gets three spaces.
    left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
    text += left + std::string(spec.help) + "\n";
  }
  text += "\nExit codes: 0 normal end, 1 a run that failed, 2 a bad command line or script.\n";
  return text;
}

// "runs" and "runs/" both give "runs/settings.db"; with no --data-dir the store's own default path
// is used.
std::string settingsPath(const AppOptions& options) {
  if (options.dataDir.empty()) return engine::SettingsStore::defaultPath();
  std::string dir = options.dataDir;
  if (!dir.ends_with('/')) dir += '/';
  return dir + "settings.db";
}

}  // namespace torreta
