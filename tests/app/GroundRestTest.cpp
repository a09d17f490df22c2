// Falling things drawn at rest on the land: the main menu's plane blown apart, as the front end
// draws it frame by frame, never shows a piece through the ground, while the game's own bodies
// fall on as they did.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/view/GroundRest.h"
#include "app/view/SceneView.h"
#include "app/view/Terrain.h"
#include "base/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "support/SceneFixture.h"

namespace app_tests {
namespace {

using torreta::frontend::GroundRest;
using torreta::frontend::SceneView;
namespace terrain = torreta::frontend::terrain;

bool under(const engine::SceneObject& object, const engine::SceneObject& root) {
  for (const engine::SceneObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// How far the lowest drawn corner of any mesh under `root` lies below the land (0 when none).
float deepestBelowLand(const SceneView& view, const engine::SceneObject& root) {
  float deepest = 0;
  for (std::size_t i = 0; i < view.renderers.size(); ++i) {
    if (!under(view.renderers[i]->object(), root)) continue;
    const engine::Bounds b = engine::bounds(*view.renderers[i]->mesh);
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                               corner & 4 ? b.max.z : b.min.z};
      const engine::Vec3 at = engine::Vec3(view.rendererModels[i] * engine::Vec4(local, 1));
      deepest = std::max(deepest, terrain::height(at.x, at.z) - at.y);
    }
  }
  return deepest;
}

// Where the first mesh under `root` is drawn.
engine::Vec3 drawnAt(const SceneView& view, const engine::SceneObject& root) {
  for (std::size_t i = 0; i < view.renderers.size(); ++i)
    if (under(view.renderers[i]->object(), root)) return engine::Vec3(view.rendererModels[i][3]);
  ADD_FAILURE() << "nothing drawn under " << root.name();
  return {};
}

TEST(GroundRest, TheMenuPlanesPiecesComeToRestOnTheLandAndStayThere) {
  testing_support::SceneFixture fixture;
  torreta::registerScenes(fixture.engine());
  fixture.engine().settings().setInt(torreta::keys::kPublicidad, 2);  // the next press acts
  fixture.engine().loadSceneNow(torreta::kSceneMenu);
  fixture.frames(1);
  engine::SceneObject& avion = *fixture.scene().find("avion");
  engine::SceneObject& propeller = *fixture.scene().find("elice");
  fixture.scene().find("BtnNuevoJuego")->get<engine::Button>()->click();

  SceneView view;
  GroundRest rest;
  float worst = 0;
  engine::Vec3 restingPropeller{0};
  for (int frame = 0; frame < 270; ++frame) {  // 4.5 s, up to the load of the game
    fixture.frames(1);
    view.gather(fixture.scene());
    rest.apply(view);
    worst = std::max(worst, deepestBelowLand(view, avion));
    if (frame == 200) restingPropeller = drawnAt(view, propeller);
  }
  EXPECT_LT(worst, 0.05f) << "a piece is drawn through the ground";
  EXPECT_GE(rest.resting(), 9u) << "the plane's nine pieces and its propeller lie on the land";
  EXPECT_LT(propeller.position().y, terrain::height(propeller.position().x, propeller.position().z) - 50)
      << "the game's own bodies fall on";
  EXPECT_NEAR(glm::length(drawnAt(view, propeller) - restingPropeller), 0, 1e-3f)
      << "what rests on the land stays where it lay";
}

TEST(GroundRest, WhatDoesNotFallIsDrawnWhereTheGameKeepsIt) {
  testing_support::SceneFixture fixture;
  fixture.build([](engine::Scene& scene) {
    for (const bool kinematic : {true, false}) {
      engine::SceneObject& box = scene.create(kinematic ? "held" : "floating");
      box.setPosition({40, -30, 60});  // below the land
      auto& r = box.add<engine::MeshRenderer>();
      r.mesh = engine::meshes::box({1, 1, 1}, engine::Color::white());
      auto& body = box.add<engine::RigidBody>();
      body.setKinematic(kinematic);
      body.useGravity = false;  // moved by the game, not falling
    }
  });
  fixture.frames(2);
  SceneView view;
  GroundRest rest;
  view.gather(fixture.scene());
  rest.apply(view);
  ASSERT_EQ(view.renderers.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_EQ(view.rendererModels[i], view.renderers[i]->object().localToWorld());
  EXPECT_EQ(rest.resting(), 0u);
}

}  // namespace
}  // namespace app_tests
