#pragma once
// The sky, drawn behind everything by the camera on the same object. Its material's colour is
// the zenith and its secondary colour the horizon, blended by height; a main texture, when
// given, is drawn over the dome. Replacing `material` changes the sky at once.

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace engine {

class Sky : public Component {
 public:
  MaterialRef material;
};

}  // namespace engine
