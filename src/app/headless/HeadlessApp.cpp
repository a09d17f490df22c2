/*
 * Runs the game without a window in one of three ways and turns the outcome into an exit code.
 * runHeadless picks the way: bot games, which build their own engines, or else a script or a smoke
 * run on one engine made from the options. Script and smoke run both drive that engine through a
 * ScriptRunner, results going to `out` and complaints to `err`.
 */
#include "app/headless/HeadlessApp.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <system_error>

#include "app/headless/ScriptRunner.h"
#include "platform/core/Log.h"
#include "scenes/Scenes.h"

namespace torreta {
namespace {

// Without --seed the seed is 1, so repeated runs start from the same one. The store is the one
// settingsPath names, which is the default place unless --data-dir is given.
std::unique_ptr<engine::Engine> makeEngine(const AppOptions& options) {
  return makeEngine(options, settingsPath(options), options.seed.value_or(1));
}

}  // namespace

std::unique_ptr<engine::Engine> makeEngine(const AppOptions& options, const std::string& store,
                                           std::uint64_t seed) {
  auto engine = std::make_unique<engine::Engine>(engine::EngineConfig{
      .settingsPath = store,
      .seed = seed,
      .language = options.lang,
  });
  // No desktop to hand a web address to: say what would have been opened, and open nothing.
  engine->app().setUrlOpener([](const std::string& url) {
    engine::logInfo("openUrl: " + url + " (headless: no browser is started)");
  });
  // Has to come before the engine is handed out, as callers go straight on to ask for scenes by
  // name.
  registerScenes(*engine);
  return engine;
}

int runScript(const AppOptions& options, engine::Engine& engine, std::ostream& out, std::ostream& err) {
  std::error_code error;
  // On Linux a directory can be opened as a stream and fails only when read, so it is ruled out
  // first. If the question itself fails, the answer is false and the open below reports the
  // problem.
  if (std::filesystem::is_directory(options.script, error)) {
    err << "torreta: the script '" << options.script << "' is a directory, not a file\n";
    return 2;
  }
  std::ifstream file(options.script);
  if (!file) {
    err << "torreta: cannot read the script '" << options.script << "'\n";
    return 2;
  }
  ScriptRunner runner(engine, out, err);
  // Goes past the script's frame budget, since only script commands are charged to it.
  if (!options.scene.empty() && !runner.loadScene(options.scene)) {
    err << "torreta: --scene: no scene named '" << options.scene << "' in this build\n";
    return 2;
  }
  if (auto failure = runner.run(file)) {
    err << (failure->describe() + '\n');  // whole, as the workers may still log
    return 2;
  }
  // The reading loop stops in the same way at the end of the file and at a read error; only bad()
  // tells them apart.
  if (file.bad()) {
    err << "torreta: reading the script '" << options.script << "' failed\n";
    return 2;
  }
  return 0;
}

namespace {

int runSmoke(const AppOptions& options, engine::Engine& engine, std::ostream& out, std::ostream& err) {
  const std::string scene = options.scene.empty() ? startScene() : options.scene;
  if (!engine.hasScene(scene)) {
    err << "torreta: no scene named '" << scene << "' in this build\n";
    // A wrong --scene is a mistake on the command line, 2; a missing start scene means the build
    // itself cannot run, 1.
    return options.scene.empty() ? 1 : 2;
  }
  // Loaded by the engine directly, as the runner's loadScene would add a frame of its own to the
  // --seconds asked for.
  engine.loadSceneNow(scene);
  ScriptRunner runner(engine, out, err);
  runner.runSeconds(options.seconds);
  out << runner.dump() << '\n' << std::flush;
  return 0;
}

}  // namespace

int runHeadless(const AppOptions& options, std::ostream& out, std::ostream& err) {
  // Decided before an engine is made, so bot games do not open the player's settings.
  if (options.autoplay) return runAutoplay(options, out, err);
  const auto engine = makeEngine(options);
  if (!options.script.empty()) return runScript(options, *engine, out, err);
  return runSmoke(options, *engine, out, err);
}

}  // namespace torreta
