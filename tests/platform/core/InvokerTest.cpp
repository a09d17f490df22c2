/*
 * Checks delayed and repeating calls that components schedule by name. SetUp builds two objects
 * with one component each; a test schedules callbacks on them, steps simulated time and then looks
 * at which callbacks ran and in which frame. A default frame lasts 1/60 s, so 0.1 s is 6 frames
 * and expected counts follow from the delays.
 */
#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace engine {
namespace {

// Needs no behaviour of its own: it only owns the scheduled entries.
struct Caller : Component {};

class InvokerTest : public testing::Test {
 protected:
  testing_support::SceneFixture fixture;
  Caller* a = nullptr;
  Caller* b = nullptr;
  std::vector<std::string> calls;
  std::vector<long> frames;

  void SetUp() override {
    fixture.build([this](Scene& s) {
      a = &s.create("a").add<Caller>();
      b = &s.create("b").add<Caller>();
    });
  }
  // Makes a callback that records its label and the current frame number. The label is captured by
  // value because the callback runs long after this call has returned.
  std::function<void()> note(std::string what) {
    return [this, what] {
      calls.push_back(what);
      frames.push_back(fixture.engine().time().frameCount());
    };
  }
  int count(const std::string& what) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), what));
  }
};

TEST_F(InvokerTest, ASingleCallRunsOnceAfterItsDelay) {
  a->invoke("Retardo", 0.5f, note("once"));
  EXPECT_TRUE(a->isInvoking("Retardo"));
  fixture.seconds(2);
  EXPECT_EQ(frames, (std::vector<long>{30}));
  EXPECT_FALSE(a->isInvoking("Retardo"));
}

TEST_F(InvokerTest, RepeatingTicksFallAtDelayPlusWholePeriods) {
  a->invokeRepeating("Recarga", 0.5f, 0.25f, note("tick"));
  // The fourth tick is due at 0.5 + 3 * 0.25 = 1.25 s, which is frame 75.
  fixture.frames(76);
  EXPECT_EQ(frames, (std::vector<long>{30, 45, 60, 75}));
}

TEST_F(InvokerTest, EveryCallIsAnEntryOfItsOwnEvenWithTheSameName) {
  a->invokeRepeating("Recarga", 0.1f, 0.1f, note("first"));
  a->invokeRepeating("Recarga", 0.15f, 0.1f, note("second"));
  fixture.frames(33);  // 0.55 s
  // The first entry ticks at 0.1 to 0.5 s and the second at 0.15 to 0.55 s, five times each; one
  // cancel then ends both.
  EXPECT_EQ(count("first"), 5);
  EXPECT_EQ(count("second"), 5);
  a->cancelInvoke("Recarga");
  fixture.seconds(1);
  EXPECT_EQ(calls.size(), 10u);
}

TEST_F(InvokerTest, AtMostOneTickPerEntryPerFrameThenItCatchesUp) {
  a->invokeRepeating("fast", 0.0f, 0.001f, note("fast"));
  fixture.frames(10);
  EXPECT_EQ(count("fast"), 10);
  calls.clear();
  a->invokeRepeating("slow", 0.2f, 0.2f, note("slow"));
  fixture.frames(1, 1.0f);  // one long frame owes five ticks but runs one
  EXPECT_EQ(count("slow"), 1);
  fixture.frames(4, 0.001f);  // the owed ticks follow, one a frame
  // Ticks were due at 0.2, 0.4, 0.6, 0.8 and 1.0 s after the call. The sixth, at 1.2 s, is not
  // reached by the tiny frames that follow.
  EXPECT_EQ(count("slow"), 5);
  fixture.frames(4, 0.001f);
  EXPECT_EQ(count("slow"), 5);
}

TEST_F(InvokerTest, CancelByNameAndCancelAllAreImmediateAndPerComponent) {
  a->invokeRepeating("x", 0.1f, 0.1f, note("a.x"));
  a->invokeRepeating("x", 0.1f, 0.1f, note("a.x"));
  a->invokeRepeating("y", 0.1f, 0.1f, note("a.y"));
  b->invokeRepeating("x", 0.1f, 0.1f, note("b.x"));
  a->cancelInvoke("x");
  fixture.seconds(0.5f);
  EXPECT_EQ(count("a.x"), 0);
  EXPECT_EQ(count("a.y"), 5);
  EXPECT_EQ(count("b.x"), 5);
  a->cancelInvokes();
  fixture.seconds(0.5f);
  EXPECT_EQ(count("a.y"), 5);
  EXPECT_EQ(count("b.x"), 10);
  EXPECT_TRUE(b->isInvoking("x"));
  EXPECT_FALSE(a->isInvoking("y"));
}

TEST_F(InvokerTest, ATickMayCancelItselfOrAnotherDueInTheSameFrame) {
  int ticks = 0;
  a->invokeRepeating("RecargaMunicion", 0.1f, 0.1f, [&] {
    // Cancels from inside its own callback, at the moment "other" is first due; the cancelled
    // entry must not run even in this frame.
    if (++ticks == 3) a->cancelInvokes();
  });
  a->invokeRepeating("other", 0.3f, 0.1f, note("other"));  // first due with the third tick
  b->invokeRepeating("b", 0.1f, 0.1f, [&] { b->cancelInvoke("b"); });
  fixture.seconds(1);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(count("other"), 0);
  EXPECT_FALSE(b->isInvoking("b"));
}

TEST_F(InvokerTest, EntriesEndWithTheirComponentsObject) {
  a->invokeRepeating("x", 0.1f, 0.1f, note("x"));
  fixture.seconds(0.25f);
  a->object().remove();
  fixture.seconds(1);
  // Ticks at 0.1 and 0.2 s ran before the removal at 0.25 s.
  EXPECT_EQ(count("x"), 2);
  EXPECT_EQ(fixture.scene().invoker().pendingCount(), 0u);
}

}  // namespace
}  // namespace engine
