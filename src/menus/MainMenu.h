#pragma once
// The main menu's pieces as the scene places them: the pivot with `Inicio` and the plane, the
// menu canvas (title, the three action buttons with their frames, the level label, the medal),
// and the two one-time panels.

#include "platform/core/Scene.h"
#include "platform/render/Renderables.h"

namespace torreta {

class Inicio;

// The pivot "Inicio" at `at` with the menu plane circling it, `Inicio` on it, the menu canvas,
// and the sky `sky` it chooses from the five.
Inicio& buildMainMenu(engine::Scene& scene, engine::Vec3 at, engine::Sky& sky);
// The privacy consent panel and, under it, the invitation to the maker's new game, on a
// canvas drawn over the menu. Each covers the screen until answered.
void buildOneTimePanels(engine::Scene& scene);

}  // namespace torreta
