#include "base/SceneContract.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace torreta {

namespace {

// Written straight to standard error as well as to the log, so that the reason reaches the
// player's terminal even when a test captures the log.
[[noreturn]] void stop(const std::string& message) {
  engine::logError(message);
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

std::string who(const engine::Component& from) {
  return "'" + from.object().name() + "'";
}

[[noreturn]] void missingObject(const engine::Scene& scene, ObjectName what, std::string_view who) {
  stop("missing object: " + std::string(who) + " needs an object named '" + what.name + "' in scene '" +
       scene.name() + "'; " + what.builder + " should have made it");
}

}  // namespace

engine::SceneObject& require(const engine::Component& from, ObjectName what) {
  if (engine::SceneObject* found = from.find(what.name)) return *found;
  missingObject(from.scene(), what, who(from));
}

engine::SceneObject& require(const engine::Scene& scene, ObjectName what, std::string_view who) {
  if (engine::SceneObject* found = scene.find(what.name)) return *found;
  missingObject(scene, what, who);
}

void missingComponent(const engine::Component& from, ObjectName what) {
  stop("missing component: " + who(from) + " needs a component on '" + what.name + "' that it lacks; " +
       what.builder + " should have added it");
}

}  // namespace torreta
