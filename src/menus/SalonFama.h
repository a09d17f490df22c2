#pragma once
// The main menu's hall of fame: the HALL OF FAME button under the action buttons (it opens at
// once, with no advertisement) and the panel of the ten best games it opens, each row with
// its place, name, points, level and date, the game that entered last highlighted. After a game
// that entered, the button wears a gold frame until the hall is opened. The
// panel's labels are left out of a scenario dump's texts (the `hall` script command reads the
// hall itself).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class SalonFama : public engine::Component {
 public:
  struct Fila {
    engine::Ref<engine::Text> lugar, nombre, puntos, nivel, fecha;
  };
  engine::Ref<engine::SceneObject> panel;
  std::vector<Fila> filas;
  engine::Ref<engine::Image> resalte;
  engine::Ref<engine::SceneObject> vacio;
  engine::Ref<engine::Image>
      marco;  // the button's gold frame: a game has entered since the hall was last opened

  void onStart() override;
  // Fills the rows from the hall as stored now and shows the panel.
  void Abrir();
  void Cerrar();
};

// The button on the menu canvas "CanvasMenu" and the panel on a canvas of its own, drawn over
// the menu and under the one-time panels.
SalonFama& buildSalonFama(engine::Scene& scene);

}  // namespace torreta
