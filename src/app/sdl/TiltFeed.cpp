/*
 * Chooses one source for the engine's acceleration on each update: the sensor opened at
 * construction, else the page's sample, else a reading computed from the offset. A failed sensor
 * read falls through to the next source for that frame alone. Both measured sources end in
 * readingFromSensor, which fixes sign, scale and axes, while the emulated one is built directly in
 * the screen's frame.
 */
#include "app/sdl/TiltFeed.h"

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/Log.h"
#include "platform/services/AppServices.h"

namespace torreta::frontend {
namespace {

// SDL's sensor subsystem must be up before a TiltFeed is constructed, since this runs only then.
// An accelerometer that fails to open is passed over for the next.
SDL_Sensor* openAccelerometer() {
  if (SDL_WasInit(SDL_INIT_SENSOR) == 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
      const char* name = SDL_SensorGetName(sensor);
      engine::logInfo(std::string("accelerometer: ") + (name ? name : "unnamed"));
      return sensor;
    }
  }
  return nullptr;
}

#ifdef __EMSCRIPTEN__
// The page's latest valid motion sample and the screen's angle (page.js checks the values);
// false until the device has sent one (never on a desktop browser).
EM_JS(int, pageMotion, (float* out), {
  var m = Module.torretaMotion && Module.torretaMotion();
  if (!m) return 0;
  for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = m[i];
  return 1;
});

bool readPageMotion(engine::Vec3& reading) {
  float sample[4];
  if (!pageMotion(sample)) return false;
  reading = TiltFeed::readingFromBrowser(sample, static_cast<int>(sample[3]));
  return true;
}
#else
bool readPageMotion(engine::Vec3&) {
  return false;
}
#endif

}  // namespace

TiltFeed::TiltFeed(engine::Engine& engine) : engine_(engine), sensor_(openAccelerometer()) {}

TiltFeed::~TiltFeed() {
  if (sensor_) SDL_SensorClose(sensor_);
}

void TiltFeed::update(engine::Vec2 offset) {
  float values[3];
  if (sensor_ && SDL_SensorGetData(sensor_, values, 3) == 0) {
    engine_.device().acceleration = readingFromSensor(values, SDL_GetDisplayOrientation(0));
    return;
  }
  if (readPageMotion(engine_.device().acceleration)) return;
  engine_.device().acceleration = emulatedReading(offset);
}

engine::Vec3 TiltFeed::readingFromSensor(const float values[3], SDL_DisplayOrientation orientation) {
  // SDL reports the push that holds the device up; the game reads the pull of gravity, in g.
  const engine::Vec3 d = -engine::Vec3(values[0], values[1], values[2]) / SDL_STANDARD_GRAVITY;
  // With the right side up at rest, values near (9.8, 0, 0) give d = (-1, 0, 0), which becomes (0,
  // -1, 0): straight down the screen.
  switch (orientation) {
    case SDL_ORIENTATION_LANDSCAPE:  // the device's right side up
      return {-d.y, d.x, d.z};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:  // its left side up
      return {d.y, -d.x, d.z};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return {-d.x, -d.y, d.z};
    default:
      return d;
  }
}

engine::Vec3 TiltFeed::readingFromBrowser(const float values[3], int screenAngle) {
  // C++'s remainder keeps the sign, so -90 needs the added turn to become 270. Angles between
  // quarter turns count as portrait.
  switch (((screenAngle % 360) + 360) % 360) {
    case 90:
      return readingFromSensor(values, SDL_ORIENTATION_LANDSCAPE);
    case 180:
      return readingFromSensor(values, SDL_ORIENTATION_PORTRAIT_FLIPPED);
    case 270:
      return readingFromSensor(values, SDL_ORIENTATION_LANDSCAPE_FLIPPED);
    default:
      return readingFromSensor(values, SDL_ORIENTATION_PORTRAIT);
  }
}

engine::Vec3 TiltFeed::emulatedReading(engine::Vec2 offset) {
  const engine::Vec2 o = glm::clamp(offset, engine::Vec2(-1), engine::Vec2(1));
  // The sum is not normalised: offset (1, 0) gives about (0.71, -0.71, -0.71), longer than 1 g,
  // leaving y and z untouched by steering.
  return kEmulatedRest + engine::Vec3(o.x, 0, -o.y) * kEmulatedPull;
}

}  // namespace torreta::frontend
