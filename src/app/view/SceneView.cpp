/*
 * Flattens a scene into the lists one frame is drawn from. gather() empties the last frame's
 * lists, sorts the enabled components of visible objects by type, then settles the camera and sky
 * and splits the canvases. Renderers, their matrices and their mark indices are pushed together so
 * that one index serves all three, as are particles and their matrices. The lists hold plain
 * pointers into the scene, so they are good only while those components live.
 */
#include "app/view/SceneView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/UiSystem.h"

namespace torreta::frontend {

engine::Mat4 ViewCamera::view() const {
  engine::Mat4 world = glm::translate(engine::Mat4(1), position) * glm::mat4_cast(rotation);
  // The inverse brings world points into camera space, where forward is +z; the scale then flips z
  // for GL. A point 5 units ahead ends at z = -5.
  return glm::scale(engine::Mat4(1), engine::Vec3(1, 1, -1)) * glm::inverse(world);
}

engine::Mat4 ViewCamera::projection(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

bool visible(const engine::SceneObject& object) {
  return !object.removed() && object.activeInHierarchy();
}

namespace {

void useCamera(ViewCamera& out, const engine::Camera& camera) {
  const engine::SceneObject& object = camera.object();
  out.position = object.position();
  out.rotation = object.rotation();
  out.fieldOfView = camera.fieldOfView;
  out.nearPlane = camera.nearPlane;
  out.farPlane = camera.farPlane;
  out.background = camera.background;
}

// The mark on the object or its nearest marked ancestor, added to `marks` the first time.
int markOf(const engine::SceneObject& object, std::vector<ViewMark>& marks,
           std::vector<const engine::SightMark*>& seen) {
  for (const engine::SceneObject* o = &object; o; o = o->parent()) {
    const engine::SightMark* mark = o->get<engine::SightMark>();
    if (!mark || !mark->enabled()) continue;
    const auto found = std::find(seen.begin(), seen.end(), mark);
    // `seen` and `marks` grow together, so a position in one is the index in the other.
    if (found != seen.end()) return static_cast<int>(found - seen.begin());
    seen.push_back(mark);
    marks.push_back({o->position(), mark->radius});
    return static_cast<int>(marks.size()) - 1;
  }
  return -1;
}

}  // namespace

void SceneView::gather(const engine::Scene& scene) {
  camera = ViewCamera{};
  sky = nullptr;
  lights.clear();
  pointLights.clear();
  renderers.clear();
  rendererModels.clear();
  rendererMarks.clear();
  marks.clear();
  // Must be cleared along with `marks`, or markOf() would return indices from the last frame.
  markSources_.clear();
  particles.clear();
  particleModels.clear();
  screenCanvases.clear();
  worldCanvases.clear();
  spatialSounds.clear();

  const engine::Camera* firstCamera = nullptr;
  const engine::Sky* anySky = nullptr;
  for (const auto& owned : scene.objects()) {
    const engine::SceneObject& object = *owned;
    if (!visible(object)) continue;
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      const engine::Component* c = component.get();
      if (auto* r = dynamic_cast<const engine::MeshRenderer*>(c)) {
        // Renderers without a mesh stay out, so GroundRest can dereference the mesh unchecked.
        if (r->mesh) {
          renderers.push_back(r);
          rendererModels.push_back(object.localToWorld());
          rendererMarks.push_back(markOf(object, marks, markSources_));
        }
      } else if (auto* p = dynamic_cast<const engine::ParticleEffect*>(c)) {
        if (!p->particles().empty()) {
          particles.push_back(p);
          // World-space particles already hold world positions, hence the identity.
          particleModels.push_back(p->worldSpace ? engine::Mat4(1) : object.localToWorld());
        }
      } else if (auto* light = dynamic_cast<const engine::Light*>(c);
                 light && light->kind == engine::LightKind::Directional) {
        const engine::Vec3 rgb{light->color.r, light->color.g, light->color.b};
        lights.push_back({glm::normalize(object.forward()), rgb * light->intensity});
      } else if (light) {
        // `light` is still in scope from the condition above, so a light of any kind but
        // Directional lands here.
        const engine::Vec3 rgb{light->color.r, light->color.g, light->color.b};
        pointLights.push_back({object.position(), rgb * light->intensity, light->range});
      } else if (auto* cam = dynamic_cast<const engine::Camera*>(c)) {
        // The first camera met is used unless one is named "Main Camera"; among several of that
        // name the last wins.
        if (!firstCamera || object.name() == "Main Camera") firstCamera = cam;
      } else if (auto* s = dynamic_cast<const engine::Sky*>(c)) {
        if (!anySky) anySky = s;
      } else if (auto* sound = dynamic_cast<const engine::AudioSource*>(c); sound && sound->spatial) {
        spatialSounds.push_back(sound);
      }
    }
  }
  if (firstCamera) {
    useCamera(camera, *firstCamera);
    sky = firstCamera->object().get<engine::Sky>();
  }
  // A sky on the camera's own object comes first; otherwise the first one met in the scene serves.
  if (!sky) sky = anySky;
  // A sky without a material counts as none, and no other is looked for.
  if (sky && !sky->material) sky = nullptr;
  // The UI model's draw order is also the order its hit testing assumes.
  for (const engine::Canvas* canvas : scene.ui().canvasesInDrawOrder())
    (canvas->worldSpace ? worldCanvases : screenCanvases).push_back(canvas);
}

engine::Vec2 pointerReference(const SceneView& view) {
  // Relies on gather() keeping draw order: the last canvas is drawn on top.
  return view.screenCanvases.empty() ? engine::Vec2(1280, 720)
                                     : view.screenCanvases.back()->referenceResolution;
}

}  // namespace torreta::frontend
