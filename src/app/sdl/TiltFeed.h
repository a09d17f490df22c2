#pragma once
// Writes the device's accelerometer reading (engine::DeviceInput::acceleration: in g, the pull of
// gravity seen in the screen's frame, x right, y up, z toward the player) once a frame. Where
// the machine has an accelerometer (a tablet, a convertible) SDL's sensor API reads it; in the
// browser build the page's latest motion event (devicemotion) does, once one has come; on a
// desktop an emulated device stands in: held up in front of the player and leaning back by half
// a right angle at rest; the offset's x steers it (the pull moves toward the right-hand edge)
// and its y leans its top away (the pull moves into the screen), each on its own and by the
// pull of a 45-degree tilt at full offset, so that turning and raising stay apart. The tilt
// scheme aims by the difference from the reading taken at calibration.

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace torreta::frontend {

class TiltFeed {
 public:
  static constexpr engine::Vec3 kEmulatedRest{0, -0.7071068f, -0.7071068f};
  static constexpr float kEmulatedPull = 0.7071068f;  // g at full offset: sin(45 degrees)

  explicit TiltFeed(engine::Engine& engine);
  ~TiltFeed();
  TiltFeed(const TiltFeed&) = delete;
  TiltFeed& operator=(const TiltFeed&) = delete;

  bool hasSensor() const { return sensor_ != nullptr; }
  // `offset` is the emulated tilt, -1..1 on each axis (x steers right, y leans the top of the
  // device away); it is used only where there is no accelerometer.
  void update(engine::Vec2 offset);

  // An SDL accelerometer sample (m/s^2, the device's natural frame, the push that holds it up)
  // as the game's reading, turned into the frame of the screen as it is shown.
  static engine::Vec3 readingFromSensor(const float values[3], SDL_DisplayOrientation orientation);
  // A browser's motion sample (accelerationIncludingGravity: m/s^2 in the device's natural frame,
  // the push that holds it up, as SDL's) as the game's reading, turned by the screen's
  // orientation angle (screen.orientation.angle: degrees the device is turned counterclockwise
  // from its natural orientation, 90 with its right side up).
  static engine::Vec3 readingFromBrowser(const float values[3], int screenAngle);
  // The emulated device's reading for an offset.
  static engine::Vec3 emulatedReading(engine::Vec2 offset);

 private:
  engine::Engine& engine_;
  SDL_Sensor* sensor_ = nullptr;
};

}  // namespace torreta::frontend
