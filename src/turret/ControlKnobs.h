#pragma once
// What the controls page and the small controls panel share: a knob's two positions and its
// lights, which may be missing from a panel that was never built.

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace torreta::knobs {

constexpr float kOn = 0.0f;     // degrees about z
constexpr float kOff = -90.0f;  // degrees about z

inline void setSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace torreta::knobs
