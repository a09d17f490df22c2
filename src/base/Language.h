#pragma once
// The game speaks Spanish when the system language is Spanish and English otherwise.

#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/AppServices.h"

namespace torreta {

// `language` is the system language by its English name ("Spanish", "English", ...).
inline bool isSpanish(std::string_view language) {
  return language == "Spanish";
}
inline bool isSpanish(const engine::Scene& scene) {
  return isSpanish(scene.engine().app().systemLanguage());
}

}  // namespace torreta
