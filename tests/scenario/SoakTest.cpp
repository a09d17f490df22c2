// Seeded random play for a simulated hour on the real scenes, the way a restless player (or a
// cat on the screen) plays: presses, drags and releases anywhere on the screen with up to three
// fingers, the fire button and the joystick held and let go, and now and then another scene.
// It runs under the sanitizers in the test command, so any memory fault or undefined behaviour
// fails it; it also checks that the game's own heap does not grow from round to round, and that
// the same seed plays the same game.

#include <gtest/gtest.h>
#include <malloc.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORRETA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TORRETA_ASAN 1
#endif
#ifdef TORRETA_ASAN
// The sanitizer's allocator counts what is allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on the heap right now.
std::size_t heapInUse() {
#ifdef TORRETA_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

constexpr long kFramesPerMinute = 60L * torreta::ScriptRunner::kFramesPerSecond;

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::ostream& dumps)
      : random_(seed), nowhere_(nullptr), runner_(engine_, dumps, nowhere_) {
    torreta::registerScenes(engine_);
  }

  torreta::ScriptRunner& runner() { return runner_; }
  engine::Engine& engine() { return engine_; }

  void play(long frames) {
    for (long i = 0; i < frames; ++i) {
      act();
      engine_.frame(torreta::ScriptRunner::kFrameTime);
    }
  }

 private:
  bool chance(float p) { return random_.range(0.0f, 1.0f) < p; }

  engine::Vec2 anywhere() {
    return {random_.range(-kHalfWidth, kHalfWidth), random_.range(-kHalfHeight, kHalfHeight)};
  }

  // A script line whose refusal (no such button in this scene, say) is part of the game.
  void tryLine(const std::string& line) { (void)runner_.runLine(line, 0); }

  void act() {
    using Kind = engine::PointerEvent::Kind;
    if (chance(0.04f)) {
      const int finger = random_.range(1, 3);
      engine_.queuePointer({held_[finger] ? Kind::Up : Kind::Down, finger, anywhere()});
      held_[finger] = !held_[finger];
    }
    for (auto& [finger, down] : held_)
      if (down && chance(0.2f)) engine_.queuePointer({Kind::Move, finger, anywhere()});
    if (chance(0.01f)) tryLine(chance(0.5f) ? "fire on" : "fire off");
    if (chance(0.01f)) {
      const int x = random_.range(-10, 10), y = random_.range(-10, 10);
      tryLine(x == 0 ? "joystick off"
                     : "joystick " + std::to_string(x / 10.0) + " " + std::to_string(y / 10.0));
    }
    if (chance(0.0003f)) {
      static const char* const scenes[] = {"inicio", "juego", "practicas"};
      tryLine(std::string("scene ") + scenes[random_.range(0, 2)]);
      held_.clear();
    }
  }

  static constexpr float kHalfWidth = 640, kHalfHeight = 360;
  engine::Engine engine_;
  engine::Random random_;
  std::ostream nowhere_;
  torreta::ScriptRunner runner_;
  std::map<int, bool> held_;
};

TEST(Soak, AnHourOfRandomPlayKeepsTheHeapFlat) {
  constexpr int kRounds = 6;  // ten minutes each
  std::ostringstream dumps;
  Monkey monkey(20261224, dumps);
  std::vector<std::size_t> heap;
  for (int round = 0; round < kRounds; ++round) {
    {
      engine::LogCapture quiet;  // warnings the nonsense provokes; freed with the round
      monkey.runner().runLine("scene juego", 0);
      monkey.play(10 * kFramesPerMinute);
    }
    // Each round is measured at the same point: the menu just loaded, nothing pressed.
    ASSERT_FALSE(monkey.runner().runLine("scene inicio", 0));
    heap.push_back(heapInUse());
  }
  // The first round warms up what lives for the whole run (caches, the clips' play counts).
  const long growth = static_cast<long>(heap.back()) - static_cast<long>(heap[1]);
  EXPECT_LT(growth, 64 * 1024) << "the heap grew by " << growth << " bytes over " << kRounds - 2
                               << " rounds of ten minutes";
}

TEST(Soak, TheSameSeedPlaysTheSameGame) {
  const auto play = [](std::uint64_t seed) {
    std::ostringstream dumps;
    Monkey monkey(seed, dumps);
    engine::LogCapture quiet;
    monkey.runner().runLine("scene juego", 0);
    for (int i = 0; i < 8; ++i) {
      monkey.play(15 * torreta::ScriptRunner::kFramesPerSecond);
      monkey.runner().runLine("dump", 0);
    }
    return dumps.str();
  };
  const std::string first = play(7);
  EXPECT_EQ(first, play(7));
  EXPECT_NE(first, play(8)) << "the seed should change the play";
}

}  // namespace
