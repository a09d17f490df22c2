#pragma once
// A player bot for "juego" and "practicas": it looks at the screen and the radar (BotEyes) and
// plays through the player's controls (BotHands), within human limits (BotSkill). It acts on
// what it saw a reaction time ago: it leads its target by the target's velocity and the shell's
// flight, fires bursts when its (noisy) aim is on, shoots falling bombs first and parachutes
// when lives or shells run low, turns toward the nearest radar blip when nothing is in view,
// resumes a pause it did not ask for, and types its name when a new record opens the entry.

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "bot/BotEyes.h"
#include "bot/BotHands.h"
#include "bot/BotSkill.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace torreta {
class ComunJuego;
class Disparo;
class torretaN;
}  // namespace torreta

namespace torreta::bot {

class Bot : public engine::Component {
 public:
  BotSkill skill;
  std::uint64_t seed = 1;    // the bot's own draws (aim noise), apart from the game's
  std::string name = "BOT";  // typed at a new record: capitals and digits

  void onStart() override;
  void onUpdate() override;

  // What the bot has in its sights, for tests: the object's id, or 0.
  std::uint64_t targetId() const { return targetId_; }

 private:
  struct Aim {
    float heading = 0;    // degrees, 0 = +z, positive toward +x
    float elevation = 0;  // degrees above level
  };
  struct Track {
    Sighting sighting;
    engine::Vec3 velocity{0, 0, 0};
    double seenAt = 0;
  };

  void remember();
  // The newest look that is at least a reaction time old, with velocities from an older one.
  std::vector<Track> recalled() const;
  std::optional<Track> choose(const std::vector<Track>& tracks) const;
  Aim currentAim() const;
  Aim aimAt(engine::Vec3 point) const;
  engine::Vec3 leadPoint(const Track& track, double at) const;
  void steerTo(Aim want, Aim wantRate);
  void search();
  void engage(const Track& track);
  void typeName(const std::vector<Track>& tracks);
  void burst(bool aimOn, bool mayFire);
  bool nameEntryOpen() const;
  bool gameRunning() const;
  bool lowOnSupplies() const;
  int ammo() const;
  void drawNoise();

  std::optional<BotHands> hands_;
  engine::Ref<ComunJuego> comun_;
  engine::Ref<torretaN> turret_;
  engine::Ref<Disparo> cannon_;
  engine::Ref<engine::SceneObject> barrels_;
  std::deque<View> seen_;
  std::mt19937_64 draws_;
  engine::Vec2 knob_{0, 0};
  std::uint64_t targetId_ = 0;
  Aim noise_;
  double burstUntil_ = -1;   // firing until then
  double restUntil_ = -1;    // then not before this
  double pausedSince_ = -1;  // when the bot saw a pause it did not ask for
  double keyShotAt_ = -100;  // the last shot at a key of the name entry
  std::string typedBefore_;  // the name as it read at that shot
  bool reloading_ = false;   // the magazine ran dry: let it fill before firing again
};

// Puts a bot at the controls of the scene's game, on an object of its own.
Bot& attachBot(engine::Scene& scene, const BotSkill& skill, std::uint64_t seed);

}  // namespace torreta::bot
