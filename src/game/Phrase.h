#pragma once
// A text of the interface in the four languages the game speaks: Spanish, English, Portuguese
// and French, chosen by the system language's English name; any other language reads English.

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace torreta {

struct Phrase {
  const char* es;
  const char* en;
  const char* pt;
  const char* fr;

  const char* in(std::string_view language) const {
    if (language == "Spanish") return es;
    if (language == "Portuguese") return pt;
    if (language == "French") return fr;
    return en;
  }
  const char* in(const engine::Scene& scene) const { return in(scene.engine().app().systemLanguage()); }
};

}  // namespace torreta
