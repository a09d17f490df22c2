#pragma once
// The options for every hand and eye applied to the turret's screen in "juego" and
// "practicas", at once whenever the options page changes one: the left-handed layout (the
// joystick, or under the tilt scheme the second fire button, on the right and the fire button
// on the left, with the labels beside them), the interface size (the head-up display grows
// from its corners, the pause panel from its centre until it fills the screen above the
// banner), the
// calm screen (the muzzle flashes light nothing, so neither the view's kick nor the glare
// comes, and the cabin does not shake when a bomb strikes) and the radar's marks by shape
// (planes diamonds, bombs crosses; the crates keep their own icons).

#include <vector>

#include "base/HandAndEye.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace torreta {

inline constexpr const char* kHandAndEye = "ManoVista";

class HandAndEye : public engine::Component {
 public:
  // Reads the stored options and lays the screen out for them.
  void apply();
  const handAndEye::Options& options() const { return options_; }

  void onStart() override;
  void onUpdate() override;

 private:
  struct Placed {
    engine::Ref<engine::SceneObject> object;
    int layout;  // index into the layout table, or -1 for a panel
    engine::Vec3 scale;
  };
  void placeHud();
  void lightFlashes();
  void shapeRadarMarks();

  std::vector<Placed> placed_;
  handAndEye::Options options_;
  bool shapesShown_ = false;
  engine::Ref<engine::SceneObject> radar_;  // the radar points' parent, found at start
};

// The component on an object of its own; `canvas` is the HUD canvas "CanvasJuego".
HandAndEye& buildHandAndEye(engine::Scene& scene);
// The scene's HandAndEye, if it has one.
HandAndEye* handAndEyeOf(engine::Scene& scene);

}  // namespace torreta
