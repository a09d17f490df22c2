/*
 * Drives the engine's frame loop with chosen frame times and checks which hooks run, how often and
 * in what order. Components note their steps in a shared list, keep the delta times they saw or
 * count calls, and the tests compare these with the expected ones. Physics steps have a fixed
 * length of 0.02 s and are paid out of accumulated frame time, so a frame of 0.02 s gives one.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Notes each step of the frame it takes part in; its destructor shows when removals happen.
struct Stepper : Component {
  // Has to be set before the first frame, since the hooks write through it unchecked; build does
  // so right after add.
  Lines* lines = nullptr;
  std::vector<float> fixedDeltas, updateDeltas;
  bool removeInUpdate = false;
  ~Stepper() override {
    if (lines) lines->push_back("freed");
  }
  void onStart() override {
    lines->push_back("start");
    if (auto* animation = object().get<Animation>()) animation->play("clip");
    startSequence(resumeNextFrame());
    invoke("call", 0, [this] { lines->push_back("invoke"); });
  }
  void onFixedUpdate() override {
    lines->push_back("fixed");
    fixedDeltas.push_back(time().deltaTime());
  }
  void onUpdate() override {
    lines->push_back("update");
    // Posted from the first update alone, while updateDeltas is still empty. The action copies the
    // list pointer and not this, so it does not depend on the component being alive when it runs.
    if (updateDeltas.empty()) engine().mainLoop().post([l = lines] { l->push_back("posted"); });
    updateDeltas.push_back(time().deltaTime());
    if (removeInUpdate) object().remove();
  }
  Sequence resumeNextFrame() {
    // Even a zero wait suspends: the line appears after "update" and "animation" of the frame in
    // which onStart began the sequence.
    co_await wait(0);
    lines->push_back("sequence");
  }
};

class FrameLoopTest : public testing::Test {
 protected:
  // Declared before the fixture and so destroyed after it; the destructor of Stepper still writes
  // here when the scene goes down.
  Lines lines;
  testing_support::SceneFixture fixture;
  Stepper* stepper = nullptr;

  void build(bool withAnimation = false) {
    fixture.build([this, withAnimation](Scene& s) {
      SceneObject& o = s.create("o");
      (stepper = &o.add<Stepper>())->lines = &lines;
      if (!withAnimation) return;
      auto clip = std::make_shared<AnimationClip>();
      clip->name = "clip";
      clip->length = 1;
      // 0.01 lies inside the first 0.02 s frame, so the event shows in that frame's lines.
      clip->events.push_back({0.01f, "Evento"});
      auto& animation = o.add<Animation>();
      animation.addClip(clip);
      animation.bindEvent("Evento", [this] { lines.push_back("animation"); });
    });
  }
  int fixedSteps() const { return static_cast<int>(stepper->fixedDeltas.size()); }
};

TEST_F(FrameLoopTest, OneFrameRunsItsStepsInOrder) {
  build(true);
  fixture.frames(1, 0.02f);
  EXPECT_EQ(lines, (Lines{"start", "fixed", "update", "animation", "sequence", "invoke"}));
  lines.clear();
  stepper->removeInUpdate = true;
  fixture.frames(1, 0.02f);
  // Actions handed to the main loop run after the starts, before physics.
  EXPECT_EQ(lines, (Lines{"posted", "fixed", "update", "freed"}));
}

TEST_F(FrameLoopTest, FixedStepsRunFiftyTimesASecondWhateverTheFrameRate) {
  build();
  fixture.frames(60, 1.0f / 60);
  EXPECT_EQ(fixedSteps(), 50);
  fixture.frames(144, 1.0f / 144);
  EXPECT_EQ(fixedSteps(), 100);
  // Inside a fixed step deltaTime gives 0.02, inside an update the frame's own time.
  for (float d : stepper->fixedDeltas) ASSERT_FLOAT_EQ(d, 0.02f);
  for (float d : stepper->updateDeltas) ASSERT_TRUE(d == 1.0f / 60 || d == 1.0f / 144);
}

TEST_F(FrameLoopTest, TheRemainderCarriesAndCatchUpIsCapped) {
  build();
  fixture.frames(1, 0.05f);
  EXPECT_EQ(fixedSteps(), 2);
  fixture.frames(1, 0.01f);  // 0.01 left over plus 0.01
  EXPECT_EQ(fixedSteps(), 3);
  fixture.frames(1, 1.0f);  // fifty steps owed, eight run, the rest dropped
  EXPECT_EQ(fixedSteps(), 11);
  // With the dropped steps carried over, this frame would run eight more instead of one.
  fixture.frames(1, 0.02f);
  EXPECT_EQ(fixedSteps(), 12);
}

TEST_F(FrameLoopTest, TheClockCountsFrameTimes) {
  build();
  fixture.frames(3, 0.1f);
  EXPECT_NEAR(fixture.engine().time().now(), 0.3, 1e-6);
  EXPECT_FLOAT_EQ(fixture.engine().time().frameTime(), 0.1f);
  EXPECT_EQ(fixture.engine().time().frameCount(), 3);
}

// The loop calls only the hooks a class overrides, itself or through a base class, and follows
// the active flags of the object and of its parents as they change, re-parenting included.
struct Counts : Component {
  int updates = 0;
  void onUpdate() override { ++updates; }
};
// Declares no hook itself; the loop has to find the override in Counts.
struct CountsByInheritance : Counts {};
struct CountsFixed : Component {
  int steps = 0;
  void onFixedUpdate() override { ++steps; }
};

TEST(FrameLoopHooks, OverriddenHooksRunWhileTheObjectIsActiveInTheHierarchy) {
  testing_support::SceneFixture fx;
  SceneObject *parent = nullptr, *child = nullptr, *hidden = nullptr;
  Counts* direct = nullptr;
  CountsByInheritance* inherited = nullptr;
  CountsFixed* fixed = nullptr;
  fx.build([&](Scene& s) {
    parent = &s.create("parent");
    child = &s.create("child", parent);
    hidden = &s.create("hidden");
    hidden->setActive(false);
    direct = &child->add<Counts>();
    inherited = &child->add<CountsByInheritance>();
    fixed = &child->add<CountsFixed>();
  });
  fx.frames(1, 0.02f);
  EXPECT_EQ(direct->updates, 1);
  EXPECT_EQ(inherited->updates, 1);
  EXPECT_EQ(fixed->steps, 1);

  parent->setActive(false);
  fx.frames(1, 0.02f);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_FALSE(direct->isActiveAndEnabled());
  EXPECT_EQ(direct->updates, 1);
  EXPECT_EQ(fixed->steps, 1);

  parent->setActive(true);
  // No frame runs while the child is active under its old parent, so the counts stay at 1.
  child->setParentKeepLocal(hidden);  // under an inactive parent: still no calls
  fx.frames(1, 0.02f);
  EXPECT_EQ(direct->updates, 1);
  auto& late = child->add<Counts>();  // added while its object is inactive in the hierarchy
  hidden->setActive(true);
  fx.frames(2, 0.02f);
  EXPECT_TRUE(child->activeInHierarchy());
  // One update from the first frame plus two since the activation.
  EXPECT_EQ(direct->updates, 3);
  EXPECT_EQ(inherited->updates, 3);
  EXPECT_EQ(fixed->steps, 3);
  EXPECT_EQ(late.updates, 2) << "starts at the top of the first frame after activation";

  direct->setEnabled(false);
  fx.frames(1, 0.02f);
  // Disabling one component leaves the others on the same object running.
  EXPECT_EQ(direct->updates, 3);
  EXPECT_EQ(inherited->updates, 4);
}

}  // namespace
}  // namespace engine
