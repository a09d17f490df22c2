#pragma once
// A light. A directional light shines along its object's forward (+z) from infinitely far; a
// point light shines from its object's position and fades to nothing at `range`.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

enum class LightKind { Directional, Point };

class Light : public Component {
 public:
  LightKind kind = LightKind::Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;  // point lights only, scene units
};

}  // namespace engine
