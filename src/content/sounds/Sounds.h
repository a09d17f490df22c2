#pragma once
// The game's sound clips, synthesised in code (mono, 22050 Hz). Each is built once per process
// and shared from then on; the same every run. prepareAll() starts them all on worker threads at
// start-up, off the frame path; a clip asked for before its worker is done waits for it, and one
// never prepared is made when first asked for.
//
// Loops (a source plays them with loop on): planeEngine, turretMotor, cannonMotor.
// Where they belong: planeEngine on every plane; cannonShot on each muzzle point; emptyClick on
// the cannon when the magazine is empty; bulletPassing for an enemy bullet passing the cabin;
// glassHit for a bullet hole appearing in the glass and glassCrack for a pane breaking;
// explosion for bombs, shells and planes blowing up; bombWhistle on a falling bomb;
// planeFalling for a plane going down; radarBlip for the radar; turretMotor and cannonMotor for
// turning the turret and raising the cannon; menuClick for buttons; machineGun for the cabin
// being raked; enemyGunShot for the planes' guns; gameOver for the end of a game.

#include <vector>

#include "platform/audio/AudioClip.h"

namespace torreta::sounds {

enum class Sound {
  PlaneEngine,
  CannonShot,
  EmptyClick,
  BulletPassing,
  GlassCrack,
  Explosion,
  BombWhistle,
  RadarBlip,
  TurretMotor,
  CannonMotor,
  MenuClick,
  MachineGun,
  GameOver,
  EnemyGunShot,
  GlassHit,
  PlaneFalling,
};

// Every sound, in the order above.
const std::vector<Sound>& all();
// Starts making every clip not yet made, each on a worker thread; returns at once.
void prepareAll();
// The clip, built once per process.
engine::AudioClipRef get(Sound sound);
// A freshly built clip (what get() caches); for tests that check the synthesis is repeatable.
engine::AudioClipRef synthesise(Sound sound);
// Whether the clip is made to loop seamlessly.
bool loops(Sound sound);

// clang-format off
inline engine::AudioClipRef planeEngine() { return get(Sound::PlaneEngine); }
inline engine::AudioClipRef cannonShot() { return get(Sound::CannonShot); }
inline engine::AudioClipRef emptyClick() { return get(Sound::EmptyClick); }
inline engine::AudioClipRef bulletPassing() { return get(Sound::BulletPassing); }
inline engine::AudioClipRef glassCrack() { return get(Sound::GlassCrack); }
inline engine::AudioClipRef explosion() { return get(Sound::Explosion); }
inline engine::AudioClipRef bombWhistle() { return get(Sound::BombWhistle); }
inline engine::AudioClipRef radarBlip() { return get(Sound::RadarBlip); }
inline engine::AudioClipRef turretMotor() { return get(Sound::TurretMotor); }
inline engine::AudioClipRef cannonMotor() { return get(Sound::CannonMotor); }
inline engine::AudioClipRef menuClick() { return get(Sound::MenuClick); }
inline engine::AudioClipRef machineGun() { return get(Sound::MachineGun); }
inline engine::AudioClipRef gameOver() { return get(Sound::GameOver); }
inline engine::AudioClipRef enemyGunShot() { return get(Sound::EnemyGunShot); }
inline engine::AudioClipRef glassHit() { return get(Sound::GlassHit); }
inline engine::AudioClipRef planeFalling() { return get(Sound::PlaneFalling); }
// clang-format on

}  // namespace torreta::sounds
