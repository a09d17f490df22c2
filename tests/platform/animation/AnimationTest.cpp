#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "support/SceneFixture.h"

namespace {

using engine::AnimationClip;
using engine::Quat;
using engine::Vec3;
using testing_support::SceneFixture;

void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
}

// One second: the root slides 0 -> (10, 0, 0) and turns 0 -> 90 degrees about y; the child
// "helice" scales 1 -> 3 between 0.5 and 1.
std::shared_ptr<AnimationClip> bankingClip(const char* name, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = 1.0f;
  clip->loop = loop;
  engine::Track root;
  root.position = {{0, Vec3(0)}, {1, Vec3(10, 0, 0)}};
  root.rotation = {{0, Quat(1, 0, 0, 0)}, {1, engine::angleAxis(90, engine::kUp)}};
  engine::Track child;
  child.path = "helice";
  child.scale = {{0.5f, Vec3(1)}, {1, Vec3(3)}};
  engine::Track missing;
  missing.path = "nadie";
  missing.position = {{0, Vec3(7)}};
  clip->tracks = {root, child, missing};
  return clip;
}

struct PoseCase {
  float t;
  Vec3 position;
  float yawDegrees;
  float childScale;
};

TEST(AnimationClip, PoseIsLinearBetweenKeysAndClampedOutside) {
  SceneFixture f;
  f.build([](engine::Scene& s) {
    auto& body = s.create("body");
    s.create("ala", &body);
    s.create("helice", s.find("ala"));  // any depth
  });
  engine::SceneObject& body = *f.scene().find("body");
  engine::SceneObject& helice = *f.scene().find("helice");
  const auto clip = bankingClip("derecha", false);
  for (const PoseCase c : {PoseCase{-1, Vec3(0), 0, 1}, PoseCase{0.25f, Vec3(2.5f, 0, 0), 22.5f, 1},
                           PoseCase{0.5f, Vec3(5, 0, 0), 45, 1}, PoseCase{0.75f, Vec3(7.5f, 0, 0), 67.5f, 2},
                           PoseCase{3, Vec3(10, 0, 0), 90, 3}}) {
    SCOPED_TRACE(c.t);
    clip->apply(body, c.t);
    expectNear(body.localPosition(), c.position);
    EXPECT_TRUE(engine::sameRotation(body.localRotation(), engine::angleAxis(c.yawDegrees, engine::kUp)));
    expectNear(helice.localScale(), Vec3(c.childScale));
  }
}

TEST(Animation, PerClipSpeedAndTheEndOfANonLoopingClip) {
  SceneFixture f;
  engine::Animation* anim = nullptr;
  f.build([&](engine::Scene& s) {
    anim = &s.create("animaAvion").add<engine::Animation>();
    anim->addClip(bankingClip("loopin", true));
    anim->addClip(bankingClip("derecha", false));
  });
  EXPECT_FALSE(anim->play("izquierda"));
  anim->setClipSpeed("loopin", 2.0f);
  ASSERT_TRUE(anim->play("loopin"));
  f.frames(15);  // 0.25 s at speed 2
  EXPECT_NEAR(anim->time(), 0.5f, 1e-4f);
  expectNear(anim->object().localPosition(), Vec3(5, 0, 0));
  f.frames(60);  // a looping clip wraps and plays on
  EXPECT_TRUE(anim->isPlaying("loopin"));
  EXPECT_NEAR(anim->time(), 0.5f, 1e-3f);

  ASSERT_TRUE(anim->play("derecha"));  // the last play wins, from time 0
  f.frames(30);
  EXPECT_TRUE(anim->isPlaying("derecha"));
  EXPECT_FALSE(anim->isPlaying("loopin"));
  f.frames(60);
  EXPECT_FALSE(anim->isPlaying());
  expectNear(anim->object().localPosition(), Vec3(10, 0, 0));  // holds the last pose
  anim->object().setLocalPosition(Vec3(0));
  f.frames(10);
  expectNear(anim->object().localPosition(), Vec3(0));  // stopped clips write nothing
  ASSERT_TRUE(anim->play("derecha"));                   // playing again restarts
  f.frames(30);
  expectNear(anim->object().localPosition(), Vec3(5, 0, 0));
}

TEST(Animation, ClipEventsCallBoundHandlersOncePerPass) {
  SceneFixture f;
  int der = 0;
  engine::Animation* anim = nullptr;
  f.build([&](engine::Scene& s) {
    anim = &s.create("body").add<engine::Animation>();
    auto clip = bankingClip("derecha", false);
    clip->events = {{0.5f, "JiroDerecha"}};
    anim->addClip(clip);
    anim->bindEvent("JiroDerecha", [&] { ++der; });
  });
  anim->play("derecha");
  f.frames(120);
  EXPECT_EQ(der, 1);
  anim->play("derecha");
  f.frames(1, 5.0f);
  EXPECT_EQ(der, 2);
}

// The root track written as is (root motion off) or added as motion in the body's own frame.
TEST(Animator, RootMotionAddsTheRootTrackAsMotionInTheObjectsFrame) {
  SceneFixture f;
  engine::Animator* a = nullptr;
  f.build([&](engine::Scene& s) {
    auto& plane = s.create("avion");
    plane.setLocalPosition(Vec3(0, 20, 0));
    plane.setLocalRotation(engine::angleAxis(-90, engine::kUp));  // nose toward -x
    s.create("helice", &plane);
    a = &plane.add<engine::Animator>();
    auto clip = bankingClip("loop", true);
    clip->tracks[0].rotation.clear();
    clip->tracks[0].position = {{0, Vec3(0)}, {1, Vec3(0, 0, 10)}};  // 10 ahead per loop
    a->addState({"vuelo", clip});
    a->applyRootMotion = true;
  });
  engine::SceneObject& plane = a->object();
  f.frames(30);
  expectNear(plane.position(), Vec3(-5, 20, 0));
  f.frames(60);  // across a loop: no jump back to the clip's start
  expectNear(plane.position(), Vec3(-15, 20, 0));

  a->applyRootMotion = false;
  f.frames(15);  // 0.75 s into the clip: the root takes the clip's own values
  expectNear(plane.localPosition(), Vec3(0, 0, 7.5f));
  expectNear(f.scene().find("helice")->localScale(), Vec3(2));  // descendants posed either way
}

}  // namespace
