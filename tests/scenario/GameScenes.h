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

// Whether the scene, once built, has an object of that name (a sign that a part of the scene
// has been built, where a provisional stand-in is registered meanwhile).
inline bool sceneHasObject(const char* scene, const char* object) {
  engine::Engine engine;
  torreta::registerScenes(engine);
  if (!engine.hasScene(scene)) return false;
  engine.loadSceneNow(scene);
  return engine.scene().find(object) != nullptr;
}

}  // namespace scenario
