#pragma once
// The camera the front end draws from: its object's world position and forward (+z), a
// vertical field of view, and the sky drawn behind everything by a Sky on the same object.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Scene;

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraName = "Main Camera";

  float fieldOfView = 60;  // vertical, degrees
  float nearPlane = 0.1f;
  float farPlane = 2000;
  Color background{0.5f, 0.7f, 0.9f, 1};  // where there is no sky

  // The Camera on the object named "Main Camera", or null when the scene has none.
  static Camera* main(const Scene& scene);
};

}  // namespace engine
