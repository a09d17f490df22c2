/*
 * Checks how coroutine sequences start, wait, resume and end along with the component they were
 * started on. Runner's coroutines append a line at each step; the tests start them, step the
 * fixture's frames and compare the lines. Both runners write to one list, so the order of steps
 * across objects shows too. SetUp must link that list before a sequence starts, since the
 * coroutines use the pointer unchecked.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// A component with the sequences the tests start on it.
struct Runner : Component {
  Lines* lines = nullptr;
  long frameAtEnd = -1;

  // The string is taken by value so that the coroutine keeps its own copy; a reference to the
  // caller's temporary would dangle once the first wait suspends.
  Sequence waitThenNote(float seconds, std::string what) {
    lines->push_back(what + ":begin");
    co_await wait(seconds);
    frameAtEnd = time().frameCount();
    lines->push_back(what + ":end");
  }
  Sequence outer(Runner& other) {
    lines->push_back("outer:before");
    other.startSequence(other.waitThenNote(1, "inner"));
    lines->push_back("outer:after");
    co_await wait(1);
    lines->push_back("outer:end");
  }
  Sequence hideSelfThenWait() {
    lines->push_back("hide:begin");
    object().setActive(false);
    lines->push_back("hide:after");  // the step in progress finishes
    co_await wait(0.1f);
    lines->push_back("hide:resumed");
  }
  Sequence removeSelfThenWait() {
    object().remove();
    co_await wait(0.1f);
    lines->push_back("remove:resumed");
  }
  Sequence ticks(int count) {
    for (int i = 0; i < count; ++i) {
      lines->push_back("tick");
      // A zero wait still suspends, so ticks(3) notes one line at the start and one in each of the
      // next two frames.
      co_await wait(0);
    }
  }
};

class SequenceTest : public testing::Test {
 protected:
  Lines lines;
  testing_support::SceneFixture fixture;
  Runner* a = nullptr;
  Runner* b = nullptr;

  void SetUp() override {
    fixture.build([this](Scene& s) {
      a = &s.create("a").add<Runner>();
      b = &s.create("b").add<Runner>();
      a->lines = b->lines = &lines;
    });
  }
  std::size_t running() { return fixture.scene().sequences().runningCount(); }
};

TEST_F(SequenceTest, RunsAtOnceToItsFirstWaitAndEndsOnTheGameClock) {
  a->startSequence(a->waitThenNote(0.5f, "half"));
  EXPECT_EQ(lines, (Lines{"half:begin"}));
  fixture.frames(29);
  EXPECT_EQ(lines.size(), 1u);
  fixture.frames(1);
  EXPECT_EQ(lines, (Lines{"half:begin", "half:end"}));
  EXPECT_EQ(a->frameAtEnd, 30);  // 0.5 s at 60 frames per second
  fixture.frames(1);
  EXPECT_EQ(running(), 0u);
}

TEST_F(SequenceTest, ASequenceStartedFromAnotherRunsItsFirstStepBeforeTheStarterGoesOn) {
  a->startSequence(a->outer(*b));
  EXPECT_EQ(lines, (Lines{"outer:before", "inner:begin", "outer:after"}));
  fixture.seconds(1);
  // Both one-second waits run out in the same frame; outer, started first, resumes first, although
  // inner reached its wait earlier.
  EXPECT_EQ(lines, (Lines{"outer:before", "inner:begin", "outer:after", "outer:end", "inner:end"}));
}

TEST_F(SequenceTest, WaitZeroResumesOncePerFrame) {
  a->startSequence(a->ticks(3));
  EXPECT_EQ(lines.size(), 1u);
  fixture.frames(1);
  EXPECT_EQ(lines.size(), 2u);
  fixture.frames(5);
  EXPECT_EQ(lines.size(), 3u);
}

TEST_F(SequenceTest, DeactivatingOrRemovingTheOwnerEndsIt) {
  a->startSequence(a->waitThenNote(0.2f, "a"));
  b->startSequence(b->waitThenNote(0.2f, "b"));
  a->object().setActive(false);
  b->object().remove();
  fixture.seconds(1);
  // Waking a again does not bring its sequence back: the wait was dropped, not paused.
  a->object().setActive(true);
  fixture.seconds(1);
  EXPECT_EQ(lines, (Lines{"a:begin", "b:begin"}));
  EXPECT_EQ(running(), 0u);
}

TEST_F(SequenceTest, TheOwnerIsTheComponentItWasStartedOn) {
  // Written on a, started on b: b's object decides its life.
  b->startSequence(a->waitThenNote(0.2f, "x"));
  // The body still runs on a, so a must stay alive, but a being inactive does not stop it.
  a->object().setActive(false);
  fixture.seconds(0.5f);
  EXPECT_EQ(lines, (Lines{"x:begin", "x:end"}));
  b->startSequence(a->waitThenNote(0.2f, "y"));
  b->object().setActive(false);
  fixture.seconds(0.5f);
  EXPECT_EQ(lines, (Lines{"x:begin", "x:end", "y:begin"}));
}

TEST_F(SequenceTest, ASequenceMayHideOrRemoveItsOwnObject) {
  a->startSequence(a->hideSelfThenWait());
  b->startSequence(b->removeSelfThenWait());
  fixture.seconds(1);
  EXPECT_EQ(lines, (Lines{"hide:begin", "hide:after"}));
  EXPECT_EQ(running(), 0u);
}

TEST_F(SequenceTest, StopAllSequencesEndsOnlyThatComponentsSequences) {
  a->startSequence(a->waitThenNote(0.2f, "a1"));
  a->startSequence(a->waitThenNote(0.3f, "a2"));
  b->startSequence(b->waitThenNote(0.2f, "b"));
  a->stopAllSequences();
  fixture.seconds(1);
  EXPECT_EQ(lines, (Lines{"a1:begin", "a2:begin", "b:begin", "b:end"}));
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectDoesNotRunAndSaysSo) {
  a->object().setActive(false);
  LogCapture log;
  // The call that makes the sequence runs none of its body; that is left to startSequence, so a
  // refused start leaves lines empty.
  a->startSequence(a->waitThenNote(0.1f, "hidden"));
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(log.contains("inactive"));
}

}  // namespace
}  // namespace engine
