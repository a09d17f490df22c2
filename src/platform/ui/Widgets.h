#pragma once
// The UI model: canvases, labels, images, buttons, sliders and the drag area of the on-screen
// joystick. An element is a component on a scene object under a canvas; its rectangle is
// `size` (local units, scaled by the object's world scale) around the object's position, seen
// in the canvas's frame. The front end only draws this model and feeds pointer events into it.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  bool worldSpace = false;  // drawn in the 3D scene (an energy bar over a plane), never hit
  int sortOrder = 0;
};

class UiElement : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  // The canvas this element belongs to (nearest ancestor), or null.
  Canvas* canvas() const;
  // The element's rectangle in its canvas's units: centre-origin, y up.
  struct Rect {
    Vec2 min, max;
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  };
  Rect canvasRect() const;
  // Takes part in hit testing: buttons, sliders and drag areas.
  virtual bool receivesPointer() const { return false; }
  virtual void pointerDown(int /*id*/, Vec2 /*canvasPos*/) {}
  virtual void pointerMove(int /*id*/, Vec2 /*canvasPos*/) {}
  virtual void pointerUp(int /*id*/, Vec2 /*canvasPos*/, bool /*over*/) {}
};

enum class TextAlign { Left, Center, Right };

class Text : public UiElement {
 public:
  std::string text;
  Color color = Color::white();
  float fontSize = 32;
  TextAlign align = TextAlign::Center;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public UiElement {
 public:
  std::string sprite = "square";  // a sprite made in code, by name
  Color color = Color::white();
  float fillAmount = 1.0f;        // 0..1
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = false;
};

class Button : public UiElement {
 public:
  bool interactable = true;
  std::function<void()> onClick;    // released over the button
  std::function<void()> onPress;    // pointer down on it
  std::function<void()> onRelease;  // the pointer that pressed it went up, wherever
  bool pressed() const { return pressedBy_ >= 0; }

  bool receivesPointer() const override { return interactable; }
  void pointerDown(int id, Vec2 pos) override;
  void pointerUp(int id, Vec2 pos, bool over) override;
  // For scripts and key bindings: act as a pointer would.
  void press();
  void release(bool over = true);
  void click() { press(); release(true); }

 private:
  int pressedBy_ = -1;
};

class Slider : public UiElement {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  std::function<void(float)> onValueChanged;  // only for changes made by a pointer
  std::function<void()> onReleased;

  float value() const { return value_; }
  // From code: no "changed" event.
  void setValue(float v);
  // As a player would: moves the value and fires "changed".
  void setValueFromUser(float v);

  bool receivesPointer() const override { return interactable; }
  void pointerDown(int id, Vec2 pos) override;
  void pointerMove(int id, Vec2 pos) override;
  void pointerUp(int id, Vec2 pos, bool over) override;

 private:
  float valueAt(Vec2 canvasPos) const;
  float value_ = 0;
  int heldBy_ = -1;
};

// The joystick's area: while a pointer holds it, the knob (a child) follows the pointer in the
// area's local frame, clamped to +-range on each axis. Press and release report to handlers;
// putting the knob back is the handlers' business.
class DragArea : public UiElement {
 public:
  Ref<SceneObject> knob;
  float range = 1.0f;
  std::function<void()> onPress;
  std::function<void()> onRelease;
  bool held() const { return heldBy_ >= 0 || scripted_; }

  bool receivesPointer() const override { return true; }
  void pointerDown(int id, Vec2 pos) override;
  void pointerMove(int id, Vec2 pos) override;
  void pointerUp(int id, Vec2 pos, bool over) override;
  // For scripts, keys and gamepads: hold the knob at a local position, or let it go.
  void hold(Vec2 local);
  void letGo();

 private:
  void moveKnob(Vec2 canvasPos);
  int heldBy_ = -1;
  bool scripted_ = false;
};

}  // namespace engine
