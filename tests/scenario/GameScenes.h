#pragma once
// Whether this build's scene registry has a scene, asked of the same library the executable
// is linked with. Tests of scenes still being written skip until they are registered.

#include "platform/core/Engine.h"
#include "scenes/Scenes.h"

namespace scenario {

inline bool sceneRegistered(const char* name) {
  engine::Engine engine;
  torreta::registerScenes(engine);
  return engine.hasScene(name);
}

}  // namespace scenario
