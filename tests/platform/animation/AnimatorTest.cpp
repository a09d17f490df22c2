/*
 * Steps animators by whole frames in a small scene and checks which clip events fire, in what
 * order and at what state time, and which state the animator ends up in. Handlers count or record
 * into locals of the test, so those locals have to live as long as frames are run. Transition
 * tests set a parameter, run a frame and then read the state. A frame with no given step lasts
 * 1/60 s, which the frame counts are based on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "support/SceneFixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::ClipRef;
using testing_support::SceneFixture;

// The events stand out of time order in the list, so a recorded run of "Inicio", "Der", "Izq"
// shows that firing follows clip time and not list order.
ClipRef firingClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "disparo";
  clip->length = 1.0f;
  clip->loop = true;
  clip->events = {{0.75f, "Izq"}, {0.0f, "Inicio"}, {0.25f, "Der"}};
  return clip;
}

struct Fired {
  std::string function;
  float clipTime;  // the animator's state time when the handler ran
};

// One object with an animator playing `clip` at `speed`, recording every event it fires.
Animator& buildRecorder(engine::Scene& s, ClipRef clip, float speed, std::vector<Fired>& fired) {
  auto& a = s.create("torreta").add<Animator>();
  a.addState({"fuego", std::move(clip)});
  a.speed = speed;
  // Each handler copies the pointer f to a string literal; the animator and the vector are held by
  // reference and must outlive the frames that fire events.
  for (const char* f : {"Inicio", "Der", "Izq"})
    a.bindEvent(f, [&a, &fired, f] { fired.push_back({f, a.stateTime()}); });
  return a;
}

int countOf(const std::vector<Fired>& fired, const std::string& f) {
  int n = 0;
  for (const Fired& e : fired) n += e.function == f;
  return n;
}

struct EventCase {
  const char* name;
  float speed;
  float dt;
  int frames;  // speed * dt * frames of clip time: 2.1 s = two whole loops and a bit
  int atZero, atQuarter, atThreeQuarters;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case name instead of
  // the raw bytes of the struct.
  friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }
};

class ClipEventsPerLoop : public ::testing::TestWithParam<EventCase> {};

TEST_P(ClipEventsPerLoop, FireOncePerPassAtTheirTimes) {
  const EventCase c = GetParam();
  SceneFixture f;
  std::vector<Fired> fired;
  f.build([&](engine::Scene& s) { buildRecorder(s, firingClip(), c.speed, fired); });
  f.frames(c.frames, c.dt);

  EXPECT_EQ(countOf(fired, "Inicio"), c.atZero);
  EXPECT_EQ(countOf(fired, "Der"), c.atQuarter);
  EXPECT_EQ(countOf(fired, "Izq"), c.atThreeQuarters);
  // Within each pass the events come in clip-time order, whatever the frame step.
  const std::vector<std::string> cycle = {"Inicio", "Der", "Izq"};
  for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i].function, cycle[i % 3]) << "event " << i;
}

// In 2.1 s of a looping 1 s clip "Inicio" is due at 0, 1 and 2, "Der" at 0.25 and 1.25, "Izq" at
// 0.75 and 1.75, hence 3, 2, 2. With steps of 0.7 the second runs from 0.7 to 1.4 and has to fire
// three events across the loop point. At speed 0 even the event at time 0 stays unfired.
INSTANTIATE_TEST_SUITE_P(Animator, ClipEventsPerLoop,
                         ::testing::Values(EventCase{"SmallSteps", 1, 1.0f / 60, 126, 3, 2, 2},
                                           EventCase{"SpeedTwo", 2, 1.0f / 60, 63, 3, 2, 2},
                                           EventCase{"StepsJumpOverEvents", 1, 0.7f, 3, 3, 2, 2},
                                           EventCase{"OneStepOverTwoLoops", 1, 2.1f, 1, 3, 2, 2},
                                           EventCase{"SpeedZeroHolds", 0, 1.0f / 60, 120, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, EventFiresInTheFrameThatReachesItsTime) {
  SceneFixture f;
  std::vector<Fired> fired;
  const float step = 2.0f / 60;  // clip time per frame at speed 2
  f.build([&](engine::Scene& s) { buildRecorder(s, firingClip(), 2.0f, fired); });
  f.frames(57);  // 1.9 s of clip time
  ASSERT_EQ(fired.size(), 6u);
  const float times[] = {0.0f, 0.25f, 0.75f};
  for (std::size_t i = 0; i < fired.size(); ++i) {
    // The state time starts again with each loop, so the event due at 1.25 s is compared with
    // 0.25, just like the one in the first pass.
    const float after = fired[i].clipTime - times[i % 3];
    EXPECT_GE(after, -1e-4f) << fired[i].function;
    EXPECT_LT(after, step + 1e-4f) << fired[i].function;
  }
}

TEST(Animator, EventAtTheClipLengthFiresOncePerLoop) {
  SceneFixture f;
  int ends = 0, starts = 0;
  f.build([&](engine::Scene& s) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 0.5f;
    clip->loop = true;
    clip->events = {{0.0f, "Inicio"}, {0.5f, "Fin"}};
    auto& a = s.create("a").add<Animator>();
    a.addState({"loop", clip});
    a.bindEvent("Inicio", [&] { ++starts; });
    a.bindEvent("Fin", [&] { ++ends; });
  });
  f.frames(4, 0.25f);  // exactly two loops, each step landing on a boundary
  // The steps end at 0.25, 0.5, 0.75 and 1 s. "Fin" fires on reaching 0.5 and 1, while the
  // "Inicio" of the third pass, also due at 1, has not fired yet, so both counts are 2.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 2);
}

TEST(Animator, TransitionsFollowBoolAndIntParameters) {
  SceneFixture f;
  Animator* a = nullptr;
  f.build([&](engine::Scene& s) {
    a = &s.create("panel").add<Animator>();
    a->addState({"reposo", nullptr});
    a->addState({"fuego", firingClip()});
    a->addState({"gana", nullptr});
    a->addState({"pierde", nullptr});
    a->addTransition({"reposo", "fuego", Animator::ifBool("disparo", true)});
    a->addTransition({"fuego", "reposo", Animator::ifBool("disparo", false)});
    // An empty source name makes a transition that can start from any state.
    a->addTransition({"", "gana", Animator::ifInt("finJuego", 1)});
    a->addTransition({"", "pierde", Animator::ifInt("finJuego", 2)});
  });
  f.frames(3);
  EXPECT_EQ(a->currentState(), "reposo");
  a->setBool("disparo", true);
  f.frames(1);
  EXPECT_EQ(a->currentState(), "fuego");
  a->setBool("disparo", false);
  f.frames(1);
  EXPECT_EQ(a->currentState(), "reposo");

  a->setInt("finJuego", 2);
  f.frames(1);
  EXPECT_EQ(a->currentState(), "pierde");
  // An any-state transition never re-enters the state it leads to: its time runs on.
  f.frames(30);
  // The frame that switched to "pierde" also advanced it, so its time is that one frame plus the
  // 30 after it.
  EXPECT_NEAR(a->stateTime(), 31 * SceneFixture::kFrame, 1e-4f);
  a->setInt("finJuego", 1);
  f.frames(1);
  EXPECT_EQ(a->currentState(), "gana");
}

TEST(Animator, TransitionAtClipEndWaitsForTheClipToFinish) {
  SceneFixture f;
  Animator* a = nullptr;
  f.build([&](engine::Scene& s) {
    auto burst = std::make_shared<AnimationClip>();
    burst->length = 0.5f;
    a = &s.create("panel").add<Animator>();
    a->addState({"rafaga", burst});
    a->addState({"quieto", nullptr});
    // A null condition leaves the clip's end as the sole trigger. The 0.5 s clip needs 30 frames:
    // 29 are too few and 32 leave room for rounding.
    a->addTransition({"rafaga", "quieto", nullptr, true});
  });
  f.frames(29);
  EXPECT_EQ(a->currentState(), "rafaga");
  f.frames(3);
  EXPECT_EQ(a->currentState(), "quieto");
}

TEST(Animator, HiddenOrDisabledDoesNotAdvanceAndReturnsToTheEntryState) {
  SceneFixture f;
  Animator* a = nullptr;
  int fired = 0;
  f.build([&](engine::Scene& s) {
    a = &s.create("fondoFin").add<Animator>();
    a->addState({"entra", firingClip()});
    a->addState({"fuera", firingClip()});
    a->bindEvent("Der", [&] { ++fired; });
  });
  // After 0.5 s the "Der" at 0.25 has fired. The next is due at 1.25 s, within the 60 hidden
  // frames, so a clip that kept running would change the count.
  f.frames(30);
  a->object().setActive(false);
  const int before = fired;
  f.frames(60);
  EXPECT_EQ(fired, before);
  // play succeeds on a hidden object, but activation goes back to the first state at time 0, so
  // the choice of "fuera" is lost.
  ASSERT_TRUE(a->play("fuera"));
  a->object().setActive(true);
  EXPECT_EQ(a->currentState(), "entra");
  EXPECT_FLOAT_EQ(a->stateTime(), 0.0f);
  a->setEnabled(false);
  f.frames(60);
  EXPECT_FLOAT_EQ(a->stateTime(), 0.0f);
}

TEST(Animator, HandlerThatRemovesPlayersStopsTheirEventsSafely) {
  SceneFixture f;
  int first = 0, second = 0;
  f.build([&](engine::Scene& s) {
    auto& a = s.create("killer").add<Animator>();
    auto& victim = s.create("victim");  // built later, so it advances after the killer
    a.addState({"fuego", firingClip()});
    a.bindEvent("Inicio", [&a, &victim, &first] {
      ++first;
      victim.remove();
      a.object().remove();  // and itself, mid-advance
    });
    a.bindEvent("Der", [&] { ++first; });
    auto& b = victim.add<Animator>();
    b.addState({"fuego", firingClip()});
    b.bindEvent("Inicio", [&] { ++second; });
  });
  f.frames(1, 0.5f);  // would fire "Inicio" and "Der" on both
  f.frames(3);
  // Removal inside the first handler also cancels the "Der" still due in the same step, so the
  // count stays at 1.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(f.scene().animation().size(), 0u);
}

TEST(Animator, PlayersAdvanceInBuildOrder) {
  SceneFixture f;
  std::vector<std::string> order;
  std::vector<Animator*> animators;
  f.build([&](engine::Scene& s) {
    for (const char* name : {"uno", "dos", "tres"}) {
      auto& a = s.create(name).add<Animator>();
      a.addState({"fuego", firingClip()});
      a.bindEvent("Inicio", [&order, name] { order.push_back(name); });
      animators.push_back(&a);
    }
  });
  // Leaving and joining again keeps the object's place in build order.
  animators[0]->setEnabled(false);
  animators[0]->setEnabled(true);
  f.frames(1);
  // One frame is enough because "Inicio" lies at time 0 and fires in an animator's first step.
  EXPECT_EQ(order, (std::vector<std::string>{"uno", "dos", "tres"}));
}

}  // namespace
