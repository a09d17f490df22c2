/*
 * Checks how a renderer comes by its own material, how pixel colours are packed into a texture,
 * and how the main camera is found. The material test follows one copy through its life: made on
 * the first ask, kept on later ones, and replaced once another shared material is assigned.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "support/SceneFixture.h"

namespace {

using engine::MeshRenderer;

TEST(MeshRendererMaterial, AskingForTheMaterialGivesThisRendererItsOwnCopy) {
  testing_support::SceneFixture fx;
  auto shared = std::make_shared<engine::Material>();
  shared->name = "marca";
  MeshRenderer* first = nullptr;
  MeshRenderer* second = nullptr;
  fx.build([&](engine::Scene& s) {
    first = &s.create("prefAgujero(Clone)1").add<MeshRenderer>();
    second = &s.create("prefAgujero(Clone)2").add<MeshRenderer>();
    first->sharedMaterial = second->sharedMaterial = shared;
  });

  EXPECT_FALSE(first->hasOwnMaterial());
  // The first call makes the copy and puts it in `sharedMaterial`, so the writes here and below
  // land on the copy and not on `shared`.
  first->material().textureOffset = {0, -0.135f};
  first->material().color = engine::Color::red();
  EXPECT_TRUE(first->hasOwnMaterial());
  EXPECT_NE(first->sharedMaterial, shared);
  EXPECT_EQ(first->sharedMaterial->name, "marca");
  EXPECT_EQ(first->sharedMaterial->textureOffset, engine::Vec2(0, -0.135f));
  // The other renderer and the shared material are untouched.
  EXPECT_EQ(second->sharedMaterial, shared);
  EXPECT_EQ(shared->textureOffset, engine::Vec2(0, 0));
  EXPECT_EQ(shared->color, engine::Color::white());

  // Asking again gives the same copy; a change to the shared one no longer reaches it.
  engine::Material* copy = &first->material();
  EXPECT_EQ(&first->material(), copy);
  shared->color = engine::Color::black();
  EXPECT_EQ(first->material().color, engine::Color::red());
  EXPECT_EQ(second->sharedMaterial->color, engine::Color::black());

  // Given another shared material, the next ask copies that one.
  auto other = std::make_shared<engine::Material>();
  other->name = "otra";
  first->sharedMaterial = other;
  EXPECT_EQ(first->material().name, "otra");
  EXPECT_NE(first->sharedMaterial, other);

  // A renderer with no material at all gets a default one.
  MeshRenderer* bare = nullptr;
  // A second build on the same fixture; `first` and `second` are not used after it.
  fx.build([&](engine::Scene& s) { bare = &s.create("sin").add<MeshRenderer>(); }, "otra");
  EXPECT_EQ(bare->material().color, engine::Color::white());
  EXPECT_TRUE(bare->sharedMaterial);
}

TEST(TextureFromCode, PixelsFollowTheFunctionRowByRowFromTheTop) {
  const engine::TextureRef t = engine::makeTexture("rayas", 3, 2, [](int x, int y) {
    return engine::Color{x / 2.0f, static_cast<float>(y), 0, 1};
  });
  ASSERT_EQ(t->pixels.size(), 6u);
  EXPECT_EQ(t->at(0, 0), 0xff000000u);
  EXPECT_EQ(t->at(2, 0), 0xff0000ffu);  // red in the lowest byte
  // Half red is 127.5 and is rounded up to 0x80; full green fills the second byte and alpha the
  // highest.
  EXPECT_EQ(t->at(1, 1), 0xff00ff80u);
  // 1.5 and -1 lie outside the range and must be clamped to 1 and 0, not wrapped. The other two
  // may lose up to one step of 1/255.
  const engine::Color back = engine::unpackRgba(engine::packRgba({0.25f, 1.5f, -1, 0.5f}));
  EXPECT_NEAR(back.r, 0.25f, 1.0f / 255);
  EXPECT_EQ(back.g, 1.0f);
  EXPECT_EQ(back.b, 0.0f);
  EXPECT_NEAR(back.a, 0.5f, 1.0f / 255);
}

TEST(CameraMain, IsTheCameraOnTheObjectNamedMainCamera) {
  testing_support::SceneFixture fx;
  engine::Camera* main = nullptr;
  fx.build([&](engine::Scene& s) {
    // Created first, so a lookup that simply took the first camera would fail. It also outlives
    // the main one, which shows there is no fallback to another camera.
    s.create("Camara radar").add<engine::Camera>();
    main = &s.create("Main Camera").add<engine::Camera>();
  });
  EXPECT_EQ(engine::Camera::main(fx.scene()), main);
  fx.scene().find("Main Camera")->remove();
  EXPECT_EQ(engine::Camera::main(fx.scene()), nullptr);
}

}  // namespace
