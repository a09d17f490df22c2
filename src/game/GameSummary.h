#pragma once
// The summary of a game, shown beside the end-of-game button while that button is up: planes,
// side bombers and bosses shot down, bombs shot down, crates caught, shots and hits with the
// accuracy, the level reached, the time played, and the place the game took in the hall of
// fame. It also keeps the game's clock: time passes for the tally while a game is on and not
// paused. Its labels are left out of a scenario dump's texts (the `summary` script command
// reads the tally itself).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class ComunJuego;
class torretaN;
struct GameTally;

inline constexpr const char* kResumenPartida = "ResumenPartida";

class ResumenPartida : public engine::Component {
 public:
  engine::Ref<ComunJuego> comun;
  engine::Ref<torretaN> torre;
  engine::Ref<engine::SceneObject> tarjeta;  // the card, up while the end-of-game button is
  std::vector<engine::Ref<engine::Text>> valores;
  engine::Ref<engine::SceneObject> lineaSalon;  // the hall of fame line, when the game entered

  void onUpdate() override;

 private:
  void show(const GameTally& tally, int level);
};

// "m:ss", or "h:mm:ss" from an hour on.
std::string playTime(double seconds);

// The card on the end-of-game canvas "CanvasFinJuego", to the right of the button.
void buildGameSummary(engine::Scene& scene, ComunJuego& comun, torretaN& torre);

}  // namespace torreta
