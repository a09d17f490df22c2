// Fuzz target: any bytes as a scenario script, played on the game's real scenes. A script may
// end normally or stop at a bad line; the run must not crash or hang (the runner caps the
// frames a script may ask for), a bad line must say what is wrong, and every dump must be
// strict JSON.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/headless/ScriptRunner.h"
#include "platform/core/Log.h"
#include "scenario/JsonReader.h"
#include "scenes/Scenes.h"

namespace {

// Ten minutes of game time for each input, whatever it asks for: enough for a game left to the
// planes to reach its end, the name entry and the menus after it (a headless frame is a few
// tens of microseconds, so an input that spends it all takes about a second).
constexpr long kFrameBudget = 36000;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "script fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::LogCapture quiet;  // the engine's warnings about the script's nonsense
  engine::Engine engine;
  torreta::registerScenes(engine);
  std::ostringstream out, diagnostics;
  torreta::ScriptRunner runner(engine, out, diagnostics);
  runner.limitFrames(kFrameBudget);
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  if (const auto error = runner.run(script); error && error->message.empty())
    fault("line " + std::to_string(error->line) + " failed without a message");
  std::istringstream dumps(out.str());
  for (std::string line; std::getline(dumps, line);) {
    try {
      scenario::JsonReader::parse(line);
    } catch (const std::exception& e) {
      fault(std::string("a dump is not strict JSON (") + e.what() + "): " + line);
    }
  }
  return 0;
}
