#pragma once
// A marker for a part of the interface that scenario dumps leave out of their list of labels:
// the labels on its object and under it are not listed in a dump's "texts" (a script still
// reads them by watching their objects, or through its own commands). The interface added
// after the scenario scripts were written carries it, so that their dumps stay as they were.

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace engine {

class UnlistedLabels : public Component {};

// Whether `object` or one of its ancestors carries the marker.
inline bool labelsUnlisted(const SceneObject& object) {
  return object.getInParents<UnlistedLabels>() != nullptr;
}

}  // namespace engine
