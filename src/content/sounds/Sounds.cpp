#include "content/sounds/Sounds.h"

#include <array>
#include <mutex>

#include "content/sounds/SoundRecipes.h"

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

engine::AudioClipRef get(Sound sound) {
  static std::mutex guard;
  static std::array<engine::AudioClipRef, kRecipes.size()> cache;
  const std::lock_guard lock(guard);
  engine::AudioClipRef& clip = cache[static_cast<std::size_t>(sound)];
  if (!clip) clip = synthesise(sound);
  return clip;
}

bool loops(Sound sound) {
  return recipe(sound).loops;
}

}  // namespace torreta::sounds
