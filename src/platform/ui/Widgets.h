#pragma once
// The UI model: canvases, labels, images, buttons, sliders and the drag area of the on-screen
// joystick. An element is a component on a scene object under a canvas; its rectangle is
// `size` (local units, scaled by the object's scale relative to the canvas) placed at the
// object's position seen in the canvas's frame, with `pivot` (0..1 on each axis) at that
// position. Rotation does not turn rectangles. The front end only draws this model and feeds
// pointer events into it. Hiding is the object's active flag; an element is switched off on
// its own with Component::setEnabled.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Pointer.h"

namespace engine {

// A canvas's units: origin at its centre, x right, y up, one unit per pixel of the reference
// resolution. A screen canvas's object normally stays at the origin with scale 1, so canvas
// units are the world units of its elements' objects.
class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  bool worldSpace = false;  // drawn in the 3D scene (an energy bar over a plane), never hit
  int sortOrder = 0;        // higher is drawn later, on top; equal orders go in build order
  // (The front end fits the reference rectangle whole into the window's safe area, centred,
  // so whatever lies inside it shows on any window: app/view/CanvasMapping.h.)
};

class UiElement : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  // The canvas this element belongs to (the nearest on its object or an ancestor), or null.
  Canvas* canvas() const;
  // The element's rectangle in its canvas's units: centre-origin, y up.
  struct Rect {
    Vec2 min, max;
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    Vec2 extent() const { return max - min; }
  };
  Rect canvasRect() const;
  // The point of the canvas's frame that `canvasPos` is, in this element's own local frame.
  Vec2 canvasToLocal(Vec2 canvasPos) const;
  // Takes part in hit testing: buttons, sliders, drag areas, and images marked as raycast
  // targets (which take the press and do nothing, shielding what lies beneath).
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
  float fillAmount = 1.0f;  // 0..1
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = false;
  // An overlay that covers the screen (a dimming, the game-over glass): on a screen canvas,
  // each edge of its rectangle lying on the reference rectangle's edge (within a few units) is
  // drawn out to the window's edge, so a window of another shape shows no uncovered strip.
  bool reachesScreenEdges = false;

  bool receivesPointer() const override { return raycastTarget; }
};

class Button : public UiElement {
 public:
  bool interactable = true;
  std::function<void()> onClick;    // released over the button
  std::function<void()> onPress;    // pointer down on it
  std::function<void()> onRelease;  // the pointer that pressed it went up, wherever
  bool pressed() const { return pressedBy_ != kNoPointer; }

  bool receivesPointer() const override { return interactable; }
  // The first pointer down holds the button; other fingers on it are ignored.
  void pointerDown(int id, Vec2 pos) override;
  void pointerUp(int id, Vec2 pos, bool over) override;
  // For scripts and key bindings: act as a pointer would, so nothing happens while the button
  // is hidden, disabled, not interactable or on a switched-off canvas (a release still ends a
  // press).
  void press();
  void release(bool over = true);
  void click() {
    press();
    release(true);
  }

 private:
  int pressedBy_ = kNoPointer;
};

// A horizontal slider: a pointer sets the value from its x across the slider's rectangle.
class Slider : public UiElement {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  // The track the knob runs along, beyond the filled part: a panel of another shade may need
  // a lighter one to show it.
  Color trackColor{0.1f, 0.1f, 0.12f, 0.75f};
  std::function<void()> onPressed;            // a pointer took hold, before it moves the value
  std::function<void(float)> onValueChanged;  // only for changes made by a pointer
  std::function<void()> onReleased;
  bool held() const { return heldBy_ != kNoPointer; }

  float value() const { return value_; }
  // 0..1 across the range, for drawing the fill.
  float normalizedValue() const;
  // From code: no "changed" event. Values are clamped to the range.
  void setValue(float v);
  // As a player would: moves the value and fires "changed" when it moved.
  void setValueFromUser(float v);
  // For scripts: a finger takes hold (unless one holds it already) and drags to `v`; letGo
  // lifts the finger that holds it, whether it came from a script or a pointer.
  void dragTo(float v);
  void letGo();

  bool receivesPointer() const override { return interactable; }
  void pointerDown(int id, Vec2 pos) override;
  void pointerMove(int id, Vec2 pos) override;
  void pointerUp(int id, Vec2 pos, bool over) override;

 private:
  float clampToRange(float v) const;
  float valueAt(Vec2 canvasPos) const;
  float value_ = 0;
  int heldBy_ = kNoPointer;
};

// The joystick's area: while a pointer holds it, the knob (a child) follows the pointer in the
// area's local frame, clamped to +-range on each axis. Give the area a scale that makes one
// local unit the knob's travel (for example size 2 x 2 at scale 80: a 160-pixel area whose rim
// is at +-1), and the knob's local position reaches +-1 at full deflection. Press and release
// report to handlers (press when the first holder comes, release when the last goes); putting
// the knob back is the handlers' business.
class DragArea : public UiElement {
 public:
  Ref<SceneObject> knob;
  float range = 1.0f;
  std::function<void()> onPress;
  std::function<void()> onRelease;
  bool held() const { return heldBy_ != kNoPointer || scripted_; }

  bool receivesPointer() const override { return true; }
  void pointerDown(int id, Vec2 pos) override;
  void pointerMove(int id, Vec2 pos) override;
  void pointerUp(int id, Vec2 pos, bool over) override;
  // For scripts, keys and gamepads: hold the knob at a local position (clamped), or let it go.
  void hold(Vec2 local);
  void letGo();

 private:
  void moveKnob(Vec2 canvasPos);
  void placeKnob(Vec2 local);
  int heldBy_ = kNoPointer;
  bool scripted_ = false;
};

}  // namespace engine
