/*
 * Turns the present state of the engine into one line of JSON. dumpState opens the outer object
 * and passes a single JsonWriter through the helpers, so the order of its calls is the order of
 * the fields. Each helper writes its own key or value and must close what it opened, or the fields
 * after it would land at the wrong depth. The texts and tags are collected from the whole scene,
 * while the detailed objects are just those the caller names.
 */
#include "app/headless/Dump.h"

#include <cmath>
#include <map>

#include "app/headless/Json.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UnlistedLabels.h"
#include "platform/ui/Widgets.h"

namespace torreta {
namespace {

// The texts and the tag counts both go through this test, so an object that is marked removed but
// still listed in the scene does not show up in them.
bool isActive(const engine::SceneObject& object) {
  return !object.removed() && object.activeInHierarchy();
}

void writeVector(JsonWriter& json, engine::Vec3 v) {
  // Adding 0 turns -0 into 0, which reads better and compares equal anyway.
  json.beginArray().value(v.x + 0.0f).value(v.y + 0.0f).value(v.z + 0.0f).endArray();
}

void writeTexts(JsonWriter& json, const engine::Scene& scene) {
  // Counts labels per object name, over different objects as well as over several labels on one
  // object. Filtered labels are skipped before counting and use up no number: if the first of two
  // "Score" labels is hidden, the second is keyed "Score", not "Score#2".
  std::map<std::string, int> seen;
  json.key("texts").beginObject();
  for (const auto& object : scene.objects()) {
    if (!isActive(*object) || engine::labelsUnlisted(*object)) continue;
    for (const engine::Text* label : object->getAll<engine::Text>()) {
      // An active object can still carry a switched-off label, so this is tested for each label.
      if (!label->enabled()) continue;
      const int count = ++seen[object->name()];
      json.key(count == 1 ? object->name() : object->name() + "#" + std::to_string(count));
      json.value(label->text);
    }
  }
  json.endObject();
}

void writeSettings(JsonWriter& json, const engine::SettingsStore& settings) {
  using Kind = engine::SettingsStore::Kind;
  json.key("settings").beginObject();
  for (const auto& entry : settings.entries()) {
    json.key(entry.key);
    // Each kind must write exactly one value. A new kind needs a case here, or its key would stand
    // without a value and spoil the line.
    switch (entry.kind) {
      case Kind::Int:
        json.value(entry.intValue);
        break;
      case Kind::Float:
        json.value(entry.floatValue);
        break;
      case Kind::String:
        json.value(entry.stringValue);
        break;
    }
  }
  json.endObject();
}

void writeTags(JsonWriter& json, const engine::Scene& scene) {
  // Counted in full before anything is written, since each tag may appear as a key only once; the
  // map also gives the sorted order.
  std::map<std::string, int> counts;
  for (const auto& object : scene.objects())
    if (isActive(*object) && object->tag() != "Untagged") ++counts[object->tag()];
  json.key("tags").beginObject();
  for (const auto& [tag, count] : counts) json.key(tag).value(count);
  json.endObject();
}

// Looks at each direct child's own switch, not at its ancestors: a hidden panel with three
// children switched on reports "active" false and "activeChildren" 3.
int activeChildren(const engine::SceneObject& object) {
  int count = 0;
  for (const engine::SceneObject* child : object.children())
    if (!child->removed() && child->activeSelf()) ++count;
  return count;
}

void writeSound(JsonWriter& json, const engine::AudioSource& source) {
  json.key("sound").beginObject();
  // A source without a clip gives an empty name, so the key is present either way.
  json.key("clip").value(source.clip ? source.clip->name : std::string());
  json.key("playing").value(source.isPlaying());
  json.key("volume").value(source.volume());
  json.key("pitch").value(source.pitch());
  json.endObject();
}

void writeObject(JsonWriter& json, const engine::SceneObject* object) {
  if (!object) {
    json.null();
    return;
  }
  json.beginObject();
  json.key("active").value(isActive(*object));
  json.key("pos");
  writeVector(json, object->position());
  json.key("euler");
  writeVector(json, object->euler());
  json.key("activeChildren").value(activeChildren(*object));
  // The keys from here on depend on which components the object has, so a reader of the dump must
  // expect them to be absent.
  if (const auto* image = object->get<engine::Image>()) {
    json.key("fill").value(image->fillAmount);
    json.key("enabled").value(image->enabled());
  }
  if (const auto* label = object->get<engine::Text>()) json.key("text").value(label->text);
  if (const auto* slider = object->get<engine::Slider>()) json.key("value").value(slider->value());
  if (const auto* source = object->get<engine::AudioSource>()) writeSound(json, *source);
  json.endObject();
}

}  // namespace

std::string dumpState(engine::Engine& engine, const std::vector<std::string>& watched) {
  const engine::Scene& scene = engine.scene();
  JsonWriter json;
  json.beginObject();
  json.key("scene").value(engine.activeSceneName());
  // The clock sums float frame times; microseconds keep the printed value free of that noise.
  json.key("time").value(std::round(engine.time().now() * 1e6) / 1e6);
  writeTexts(json, scene);
  writeSettings(json, engine.settings());
  writeTags(json, scene);
  json.key("objects").beginObject();
  for (const std::string& name : watched) {
    json.key(name);
    writeObject(json, scene.find(name));
  }
  json.endObject();
  json.key("master").value(engine.audio().masterVolume());
  json.endObject();
  return json.text();
}

}  // namespace torreta
