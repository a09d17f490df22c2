#pragma once
// A template is a function that builds an object tree, the code form of a prefab. Copying one
// (Scene::instantiate) creates a root named after the template followed by "(Clone)", lets the
// builder fill it, places it, and then awakes it: the builder sets fields the way a scene
// editor would, before any hook runs. The transform the builder gives the root is the
// template's own position and rotation.

#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct Template {
  std::string name;
  std::function<void(SceneObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
