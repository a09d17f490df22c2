#include "content/sounds/Sounds.h"

#include <array>
#include <future>
#include <mutex>
#include <system_error>

#include "content/sounds/SoundRecipes.h"
#include "platform/services/Platform.h"

namespace torreta::sounds {
namespace {

struct Recipe {
  Sound sound;
  const char* name;
  synth::Samples (*build)();
  bool loops;
};

// In the order of the enum.
constexpr std::array<Recipe, 16> kRecipes{{
    {Sound::PlaneEngine, "planeEngine", recipes::planeEngine, true},
    {Sound::CannonShot, "cannonShot", recipes::cannonShot, false},
    {Sound::EmptyClick, "emptyClick", recipes::emptyClick, false},
    {Sound::BulletPassing, "bulletPassing", recipes::bulletPassing, false},
    {Sound::GlassCrack, "glassCrack", recipes::glassCrack, false},
    {Sound::Explosion, "explosion", recipes::explosion, false},
    {Sound::BombWhistle, "bombWhistle", recipes::bombWhistle, false},
    {Sound::RadarBlip, "radarBlip", recipes::radarBlip, false},
    {Sound::TurretMotor, "turretMotor", recipes::turretMotor, true},
    {Sound::CannonMotor, "cannonMotor", recipes::cannonMotor, true},
    {Sound::MenuClick, "menuClick", recipes::menuClick, false},
    {Sound::MachineGun, "machineGun", recipes::machineGun, false},
    {Sound::GameOver, "gameOver", recipes::gameOver, false},
    {Sound::EnemyGunShot, "enemyGunShot", recipes::enemyGunShot, false},
    {Sound::GlassHit, "glassHit", recipes::glassHit, false},
    {Sound::PlaneFalling, "planeFalling", recipes::planeFalling, false},
}};

constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < kRecipes.size(); ++i)
    if (static_cast<std::size_t>(kRecipes[i].sound) != i) return false;
  return true;
}
static_assert(inEnumOrder(), "kRecipes must list the sounds in the order of the Sound enum");

const Recipe& recipe(Sound sound) {
  return kRecipes[static_cast<std::size_t>(sound)];
}

}  // namespace

const std::vector<Sound>& all() {
  static const std::vector<Sound> sounds = [] {
    std::vector<Sound> out;
    for (const Recipe& r : kRecipes) out.push_back(r.sound);
    return out;
  }();
  return sounds;
}

engine::AudioClipRef synthesise(Sound sound) {
  const Recipe& r = recipe(sound);
  return synth::makeClip(r.name, r.build());
}

namespace {

// One clip of the process-wide cache: made once, by whichever asks first (a worker of prepareAll
// or get), and shared from then on.
struct Slot {
  std::once_flag started;
  std::shared_future<engine::AudioClipRef> clip;
};

std::array<Slot, kRecipes.size()>& slots() {
  static std::array<Slot, kRecipes.size()> cache;
  return cache;
}

void start(Sound sound, std::launch how) {
  // Without threads (the browser build, which cannot even catch the error a thread would
  // raise) each clip is made when first asked for.
  if (!engine::platform::hasWorkerThreads()) how = std::launch::deferred;
  Slot& slot = slots()[static_cast<std::size_t>(sound)];
  std::call_once(slot.started, [&] {
    try {
      slot.clip = std::async(how, [sound] { return synthesise(sound); }).share();
    } catch (const std::system_error&) {
      // No thread to be had (a build without threads): made when first asked for instead.
      slot.clip = std::async(std::launch::deferred, [sound] { return synthesise(sound); }).share();
    }
  });
}

}  // namespace

void prepareAll() {
  for (const Recipe& r : kRecipes) start(r.sound, std::launch::async);
}

engine::AudioClipRef get(Sound sound) {
  start(sound, std::launch::deferred);
  const std::shared_future<engine::AudioClipRef> clip = slots()[static_cast<std::size_t>(sound)].clip;
  return clip.get();
}

bool loops(Sound sound) {
  return recipe(sound).loops;
}

}  // namespace torreta::sounds
