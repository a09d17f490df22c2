#pragma once
// The advertising controller that every scene with handshake buttons runs, as a scene places it.

#include "menus/AdController.h"
#include "platform/core/Scene.h"

namespace torreta {

// Object names of the controller and its two labels.
inline constexpr const char* kAdControllerObject = "AdController";
inline constexpr const char* kFpsMeterObject = "TextFps";
inline constexpr const char* kAdStatusObject = "TextEstadoAnuncio";

// The controller on a canvas of its own, with its frame-rate meter and status line in the top
// left corner. The shipped scenes keep both out of sight: the meter switched off, the status
// line hidden (scripts can still watch it).
AdController& buildAdController(engine::Scene& scene);

}  // namespace torreta
