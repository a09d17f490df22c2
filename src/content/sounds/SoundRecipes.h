#pragma once
// How each of the game's clips is synthesised (Sounds.h lists them). Each returns finished
// samples in -1..1 at synth::kRate.

#include "content/sounds/Synth.h"

namespace torreta::sounds::recipes {

synth::Samples planeEngine();
synth::Samples turretMotor();
synth::Samples cannonMotor();
synth::Samples cannonShot();
synth::Samples enemyGunShot();
synth::Samples machineGun();
synth::Samples emptyClick();
synth::Samples menuClick();
synth::Samples radarBlip();
synth::Samples bulletPassing();
synth::Samples glassHit();
synth::Samples glassCrack();
synth::Samples explosion();
synth::Samples bombWhistle();
synth::Samples planeFalling();
synth::Samples gameOver();

}  // namespace torreta::sounds::recipes
