#include "bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "turret/Bala.h"
#include "turret/Cabin.h"
#include "turret/Disparo.h"
#include "turret/torretaN.h"

namespace torreta::bot {
namespace {

using engine::Vec3;

// The tilt scheme's rate at the bot's fullest lean (the joystick's are the turret's own).
constexpr float kTiltDegreesPerSecond = 65.0f;
constexpr float kElevationMax = 27.6f;
// The aim closes an error in about this long, and tracks the target's own turn on top.
constexpr float kSettleSeconds = 0.15f;
// Velocities are read over this much time between two looks.
constexpr double kVelocitySpan = 0.1;
constexpr float kSearchElevation = 10.0f;
// A parachute is worth shells when this few lives or rounds are left.
constexpr int kLowLives = 2;
constexpr int kLowAmmo = 25;
// A dry magazine is left alone until it holds this many again (it refills only while the
// button is up); a bomb this close is shot at with whatever is left.
constexpr int kRefilled = 60;
constexpr float kBombTooClose = 80.0f;
// Name entry: a key is shot with a tap this long, and the next after the name has changed (or
// this long after a shot that typed nothing).
constexpr double kKeyTap = 0.05;
constexpr double kKeyRetry = 0.9;

}  // namespace

void Bot::onStart() {
  hands_.emplace(scene());
  if (engine::SceneObject* o = find(names::kComunJuego.name)) comun_ = o->get<ComunJuego>();
  if (engine::SceneObject* o = find(names::kTorreta.name)) turret_ = o->get<torretaN>();
  if (turret_) cannon_ = turret_->scrDisparo;
  barrels_ = find(names::kCanones.name);
  draws_.seed(seed);
  drawNoise();
}

void Bot::remember() {
  seen_.push_back(look(scene()));
  seen_.back().time = time().now();
  const double keep = time().now() - skill.limits.reactionSeconds - 2 * kVelocitySpan;
  while (seen_.size() > 2 && seen_[1].time < keep) seen_.pop_front();
}

std::vector<Bot::Track> Bot::recalled() const {
  const double now = time().now();
  const View* latest = nullptr;
  const View* before = nullptr;
  for (const View& view : seen_) {
    if (view.time > now - skill.limits.reactionSeconds + 1e-6) break;
    latest = &view;
  }
  if (!latest) return {};
  for (const View& view : seen_) {
    if (view.time > latest->time - kVelocitySpan + 1e-6) break;
    before = &view;
  }
  std::vector<Track> tracks;
  for (const Sighting& s : latest->seen) {
    Track track{s, {0, 0, 0}, latest->time};
    if (before)
      for (const Sighting& old : before->seen)
        if (old.id == s.id)
          track.velocity = (s.position - old.position) / static_cast<float>(latest->time - before->time);
    tracks.push_back(track);
  }
  return tracks;
}

Bot::Aim Bot::currentAim() const {
  if (!barrels_) return {};
  const Vec3 f = barrels_->forward();
  return {glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)))};
}

Bot::Aim Bot::aimAt(Vec3 point) const {
  const Vec3 d = point - (barrels_ ? barrels_->position() : cabin::kCannonPivot);
  return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)))};
}

// Where a shell fired at `at` meets the target, if it flies on as it was seen flying.
Vec3 Bot::leadPoint(const Track& track, double at) const {
  const Vec3 origin = barrels_ ? barrels_->position() : cabin::kCannonPivot;
  const Vec3 now = track.sighting.position + track.velocity * static_cast<float>(at - track.seenAt);
  float flight = 0;
  for (int i = 0; i < 4; ++i) {
    const float distance = glm::length(now + track.velocity * flight - origin);
    flight = std::max(0.0f, distance - cabin::kMuzzleAhead) / Bala::kSpeed;
  }
  return now + track.velocity * flight;
}

void Bot::drawNoise() {
  const float n = skill.limits.aimNoiseDegrees;
  if (n <= 0) {
    noise_ = {};
    return;
  }
  std::uniform_real_distribution<float> spread(-n, n);
  noise_ = {spread(draws_), spread(draws_)};
}

int Bot::ammo() const {
  return cannon_ ? cannon_->municionCount : 0;
}

bool Bot::gameRunning() const {
  return comun_ && comun_->terminaJuego == 1;
}

bool Bot::nameEntryOpen() const {
  return comun_ && comun_->tecladoOnOff && comun_->tecladoOnOff->activeInHierarchy();
}

bool Bot::lowOnSupplies() const {
  return (comun_ && comun_->vida <= kLowLives) || ammo() <= kLowAmmo;
}

void Bot::onUpdate() {
  remember();
  if (!comun_ || !turret_ || !barrels_) return;
  const double now = time().now();
  if (turret_->btnPausaOnOff != 0) {
    // A pause the bot did not ask for (the window lost focus, a level began paused): it lets
    // go and, once it has noticed, resumes.
    hands_->holdFire(false);
    hands_->letGoOfStick();
    if (pausedSince_ < 0) pausedSince_ = now;
    if (gameRunning() && now - pausedSince_ >= skill.limits.reactionSeconds) {
      hands_->pressPause();
      pausedSince_ = -1;
    }
    return;
  }
  pausedSince_ = -1;
  if (ammo() == 0) reloading_ = true;
  if (ammo() >= kRefilled) reloading_ = false;
  const std::vector<Track> tracks = recalled();
  if (nameEntryOpen()) {
    typeName(tracks);
    return;
  }
  if (!gameRunning()) {
    hands_->holdFire(false);
    hands_->letGoOfStick();
    knob_ = {0, 0};
    return;
  }
  if (const std::optional<Track> target = choose(tracks)) {
    if (target->sighting.id != targetId_) drawNoise();
    targetId_ = target->sighting.id;
    engage(*target);
  } else {
    targetId_ = 0;
    search();
    burst(false, false);
  }
}

std::optional<Bot::Track> Bot::choose(const std::vector<Track>& tracks) const {
  const double now = time().now();
  const Aim aim = currentAim();
  const auto reachable = [&](const Track& t) {
    const float e = aimAt(leadPoint(t, now)).elevation;
    return e >= -1.5f && e <= kElevationMax + 1.0f;
  };
  // Falling bombs first, the nearest to the cabin; then a parachute when supplies are low;
  // then the plane already in the sights, or the one nearest the sights.
  const Track* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Track& t : tracks) {
    if (t.sighting.kind != SeenKind::Bomb || !reachable(t)) continue;
    const float d = glm::distance(t.sighting.position, cabin::kCentre);
    if (d < bestScore) bestScore = d, best = &t;
  }
  if (best) return *best;
  if (lowOnSupplies())
    for (const Track& t : tracks)
      if (t.sighting.kind == SeenKind::Parachute && reachable(t)) return t;
  for (const Track& t : tracks) {
    if (t.sighting.kind != SeenKind::Plane) continue;
    const Aim a = aimAt(leadPoint(t, now));
    float score = std::hypot(engine::wrap180(a.heading - aim.heading), a.elevation - aim.elevation) +
                  0.02f * glm::distance(t.sighting.position, cabin::kCentre);
    if (t.sighting.id == targetId_) score *= 0.5f;
    if (!reachable(t)) score += 1000;
    if (score < bestScore) bestScore = score, best = &t;
  }
  if (best) return *best;
  return std::nullopt;
}

void Bot::engage(const Track& track) {
  const double now = time().now();
  const Vec3 point = leadPoint(track, now);
  const Aim seen = aimAt(point);
  const Aim soon = aimAt(leadPoint(track, now + kVelocitySpan));
  const Aim want{seen.heading + noise_.heading, seen.elevation + noise_.elevation};
  const Aim rate{engine::wrap180(soon.heading - seen.heading) / static_cast<float>(kVelocitySpan),
                 (soon.elevation - seen.elevation) / static_cast<float>(kVelocitySpan)};
  steerTo(want, rate);
  const Aim aim = currentAim();
  const float error = std::hypot(engine::wrap180(want.heading - aim.heading), want.elevation - aim.elevation);
  const float distance = glm::distance(point, barrels_->position());
  const float tolerance = skill.limits.aimToleranceDegrees +
                          glm::degrees(std::atan2(track.sighting.radius, std::max(distance, 1.0f)));
  const bool reachable = want.elevation >= -1.5f && want.elevation <= kElevationMax + 1.0f;
  const bool urgent = track.sighting.kind == SeenKind::Bomb && distance < kBombTooClose;
  burst(error <= tolerance && reachable, ammo() > 0 && (!reloading_ || urgent));
}

void Bot::search() {
  const Aim aim = currentAim();
  const RadarBlip* nearest = nullptr;
  if (!seen_.empty())
    for (const RadarBlip& blip : seen_.back().blips)
      if (!nearest || blip.distance < nearest->distance) nearest = &blip;
  if (nearest) {
    steerTo({nearest->bearingDegrees, kSearchElevation}, {0, 0});
    return;
  }
  steerTo({aim.heading, kSearchElevation}, {skill.limits.lookAroundDegreesPerSecond, 0});
}

void Bot::steerTo(Aim want, Aim rate) {
  const Aim aim = currentAim();
  want.elevation = std::clamp(want.elevation, 0.0f, kElevationMax);
  const bool tilt = hands_->tiltScheme();
  const float turn =
      tilt ? kTiltDegreesPerSecond : torretaN::kTurretDegreesPerSecond * turret_->speedBtnTorreta;
  const float raise = tilt ? kTiltDegreesPerSecond : torretaN::kCannonDegreesPerSecond * turret_->speedBtn;
  const engine::Vec2 wanted{
      std::clamp((engine::wrap180(want.heading - aim.heading) / kSettleSeconds + rate.heading) /
                     std::max(turn, 1.0f),
                 -1.0f, 1.0f),
      std::clamp(((want.elevation - aim.elevation) / kSettleSeconds + rate.elevation) / std::max(raise, 1.0f),
                 -1.0f, 1.0f)};
  // A thumb moves the knob only so fast.
  const float step = skill.limits.knobUnitsPerSecond * time().deltaTime();
  knob_ += glm::clamp(wanted - knob_, engine::Vec2(-step), engine::Vec2(step));
  hands_->steer(knob_);
}

void Bot::burst(bool aimOn, bool mayFire) {
  const double now = time().now();
  if (hands_->firing()) {
    if (now < burstUntil_ && mayFire) return;
    hands_->holdFire(false);
    restUntil_ = now + skill.limits.burstPauseSeconds;
    drawNoise();
    return;
  }
  if (!aimOn || !mayFire || now < restUntil_) return;
  hands_->holdFire(true);
  if (hands_->firing()) burstUntil_ = now + skill.limits.burstSeconds;
}

// The name shows on the screen as it is typed: the bot shoots the key of the next letter of its
// name, "atras" to take back a wrong one, and "empezar" once the name reads right.
void Bot::typeName(const std::vector<Track>& tracks) {
  const double now = time().now();
  const std::string typed = comun_->nombre ? comun_->nombre->text : std::string();
  if (hands_->firing()) {
    if (now - keyShotAt_ >= kKeyTap) hands_->holdFire(false);
    return;
  }
  std::string key = "atras";
  if (typed == name)
    key = "empezar";
  else if (name.starts_with(typed))
    key = name.substr(typed.size(), 1);
  const Track* spot = nullptr;
  for (const Track& t : tracks)
    if (t.sighting.kind == SeenKind::Key && t.sighting.keyName == key) spot = &t;
  if (!spot) {
    steerTo({0, kSearchElevation / 2}, {0, 0});
    return;
  }
  const Aim want = aimAt(spot->sighting.position);
  steerTo(want, {0, 0});
  const Aim aim = currentAim();
  const float error = std::hypot(engine::wrap180(want.heading - aim.heading), want.elevation - aim.elevation);
  const float distance = glm::distance(spot->sighting.position, barrels_->position());
  const float tolerance = glm::degrees(std::atan2(0.6f * spot->sighting.radius, distance));
  const bool settled = glm::length(knob_) < 0.15f;
  const bool ready = typed != typedBefore_ || now - keyShotAt_ >= kKeyRetry;
  if (error > tolerance || !settled || !ready || ammo() == 0) return;
  hands_->holdFire(true);
  keyShotAt_ = now;
  typedBefore_ = typed;
}

Bot& attachBot(engine::Scene& scene, const BotSkill& skill, std::uint64_t seed) {
  engine::SceneObject& object = scene.create("Bot");
  Bot& bot = object.add<Bot>();
  bot.skill = skill;
  bot.seed = seed;
  return bot;
}

}  // namespace torreta::bot
