#pragma once
// The command line of the `torreta` executable, shared by the headless runner and the desktop
// front end. `parseArguments` never exits and never prints: main() decides what to do with
// the result (print the help or the version, report an error with exit code 2, or run).

#include <cstdint>
#include <optional>
#include <string>

namespace torreta {

struct AppOptions {
  bool headless = false;
  std::string script;                 // --script FILE: a scenario script (headless only)
  std::string dataDir;                // --data-dir DIR: holds settings.db; "" = the default place
  std::optional<std::uint64_t> seed;  // --seed N: random seed; absent = headless 1, desktop any
  std::string lang;                   // --lang NAME: system language override ("Spanish", ...)
  double seconds = 10;                // --seconds S: simulated time of a headless run without script
  bool fullscreen = false;            // --fullscreen
  bool windowed = false;              // --windowed
  int width = 1280, height = 720;     // --size WxH: window size in pixels
  std::string scene;                  // --scene NAME: open this scene instead of the start scene
  bool noAudio = false;               // --noaudio: no audio device
  std::string screenshot;             // --screenshot FILE: save the last drawn frame (desktop)
  int frames = 0;                     // --frames N: draw N frames, then quit (0 = run until closed)
  bool autoplay = false;              // --autoplay: the bot plays whole games (headless only)
  int games = 1;                      // --games N: how many
  std::optional<double> skill;        // --skill K: the bot's skill, 0..1 (absent: its default)
  bool help = false, version = false;
};

struct ParseResult {
  AppOptions options;
  std::string error;  // "" when the command line was understood
  int exitCode = 0;   // 2 when it was not
  bool ok() const { return error.empty(); }
};

// Understands `--name value` and `--name=value`. Unknown options, stray arguments, missing or
// malformed values and contradictions (--fullscreen with --windowed) are errors.
ParseResult parseArguments(int argc, char** argv);

// The --help text: every option with a one-line description.
std::string usageText();

// Where the settings store lives for these options: <data-dir>/settings.db, or the
// store's default path when no data directory was given.
std::string settingsPath(const AppOptions& options);

}  // namespace torreta
