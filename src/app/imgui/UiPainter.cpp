/*
 * Turns the elements of a canvas into ImGui draw commands, in the order the UI system gives them,
 * so a later element covers an earlier one. The two entry points at the end differ only in how
 * canvas units become pixels: a fitted scale for screen canvases, a projection for world ones.
 * Images travel from the sprite's unit square through the fill's cuts to canvas units and then
 * pixels, so they follow rotation and mirroring. Button panels and sliders use the upright box
 * around their projected corners, and text is laid out upright in pixels.
 */
#include "app/imgui/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "content/Sprites.h"
#include "platform/ui/UiSystem.h"

namespace torreta::frontend {
namespace {

using engine::Color;
using engine::Vec2;
using sprites::buildSprite;
using sprites::clipHalfPlane;
using sprites::kMaxPiecePoints;
using sprites::PieceSink;
constexpr float kPi = 3.14159265f;

ImU32 toImColor(Color c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                               std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

// Canvas units to pixels: an exact scale for screen canvases, a projection for world ones.
class Projector {
 public:
  static Projector screen(const CanvasMapping& mapping) {
    Projector p;
    p.mapping_ = mapping;
    return p;
  }
  static Projector world(const engine::Mat4& canvasToClip, Viewport viewport) {
    Projector p;
    p.world_ = true;
    p.canvasToClip_ = canvasToClip;
    p.viewport_ = viewport;
    return p;
  }
  // False means that the point cannot be shown and `out` is untouched, so callers have to drop the
  // shape. Pixel y grows downward while clip y grows upward, hence the opposite signs: in an 800 x
  // 600 viewport, (0.5, 0.5) after the division by w lands on (600, 150).
  bool project(Vec2 canvas, ImVec2& out) const {
    if (!world_) {
      const Vec2 px = mapping_.toPixels(canvas);
      out = ImVec2(px.x, px.y);
      return true;
    }
    const engine::Vec4 clip = canvasToClip_ * engine::Vec4(canvas.x, canvas.y, 0, 1);
    // The limit lies above zero so that the divisions below cannot blow up for a point almost
    // level with the camera.
    if (clip.w < 0.05f) return false;  // behind the camera
    out = ImVec2((clip.x / clip.w * 0.5f + 0.5f) * viewport_.width,
                 (0.5f - clip.y / clip.w * 0.5f) * viewport_.height);
    return true;
  }
  // A screen-covering overlay reaches the window's edges (on a screen canvas only).
  void reachWindowEdges(Vec2 reference, Vec2& min, Vec2& max) const {
    if (!world_) mapping_.reachWindowEdges(reference, min, max);
  }
  // On a world canvas the scale varies with depth, so it is measured at `at`, as the pixel
  // distance to a point one unit higher. The result is 0 when either point cannot be projected.
  float pixelsPerUnit(Vec2 at) const {
    if (!world_) return mapping_.scale;
    ImVec2 a, b;
    if (!project(at, a) || !project(at + Vec2(0, 1), b)) return 0;
    return std::hypot(b.x - a.x, b.y - a.y);
  }

 private:
  bool world_ = false;
  CanvasMapping mapping_;
  engine::Mat4 canvasToClip_{1};
  Viewport viewport_;
};

// An element's rectangle, turned about its pivot by the element's rotation in the canvas and
// mirrored where its scale is negative (a flipped button shows its picture upside down).
struct ElementFrame {
  Vec2 min, max, pivot;
  float cosA = 1, sinA = 0;
  Vec2 mirror{1, 1};

  // The canvas's own rotation is taken out because the world projector applies it again through
  // the canvas's matrix. What remains is reduced to the angle of the turned x axis, so only a turn
  // within the canvas plane is kept. Of the scale, just the signs are used here.
  static ElementFrame of(const engine::UiElement& e, const engine::Canvas& canvas) {
    const engine::UiElement::Rect r = e.canvasRect();
    ElementFrame f{r.min, r.max, r.min + e.pivot * (r.max - r.min)};
    const engine::Quat relative = glm::inverse(canvas.object().rotation()) * e.object().rotation();
    const engine::Vec3 x = relative * engine::Vec3(1, 0, 0);
    const float angle = std::atan2(x.y, x.x);
    f.cosA = std::cos(angle);
    f.sinA = std::sin(angle);
    const engine::Vec3 scale = e.object().lossyScale();
    f.mirror = {scale.x < 0 ? -1.0f : 1.0f, scale.y < 0 ? -1.0f : 1.0f};
    return f;
  }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return toCanvas({0, 0}); }
  // From the sprite's unit square to canvas units.
  Vec2 toCanvas(Vec2 unit) const {
    // Mirroring happens about the rectangle's middle, before the turn about the pivot. For a
    // rectangle from (0, 0) to (100, 40) with mirror y -1 and no turn, unit (0.5, 0.5) becomes
    // (100, 0) instead of (100, 40).
    const Vec2 d = min + (unit * mirror + Vec2(0.5f)) * (max - min) - pivot;
    return pivot + Vec2(cosA * d.x - sinA * d.y, sinA * d.x + cosA * d.y);
  }
};

struct HalfPlane {
  Vec2 normal;
  float limit;
};
// One convex region of a fill: up to two half-planes.
struct FillRegion {
  // Only the first `count` entries are read; a count of 0 keeps the whole picture.
  std::array<HalfPlane, 2> planes;
  int count = 0;
};

// The regions an image's fill keeps, in the sprite's unit square. Radial fills start at the
// bottom and run clockwise, split into quarter wedges so that every region stays convex.
int fillRegions(const engine::Image& image, std::array<FillRegion, 4>& out) {
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  switch (image.fillMethod) {
    case engine::FillMethod::None:
      out[0] = {};
      return 1;
    case engine::FillMethod::Horizontal:
      out[0] = {{HalfPlane{{1, 0}, -0.5f + fill}}, 1};
      return fill > 0 ? 1 : 0;
    case engine::FillMethod::Vertical:
      out[0] = {{HalfPlane{{0, 1}, -0.5f + fill}}, 1};
      return fill > 0 ? 1 : 0;
    case engine::FillMethod::Radial360: {
      // A full circle takes no cuts, so the picture stays in one piece instead of four wedges that
      // meet along seams.
      if (fill >= 1) {
        out[0] = {};
        return 1;
      }
      int n = 0;
      float hi = -kPi / 2;
      float remaining = fill * 2 * kPi;
      // The small threshold drops what rounding leaves over, and the bound on n protects the
      // four-entry array. A fill of 0.375 is 135 degrees: one wedge of 90 from the bottom to the
      // left, then one of 45 going up from there.
      while (remaining > 1e-5f && n < 4) {
        const float step = std::min(remaining, kPi / 2);
        const float lo = hi - step;
        const Vec2 dlo(std::cos(lo), std::sin(lo)), dhi(std::cos(hi), std::sin(hi));
        // The first plane bounds the wedge at its far edge, `lo`, the second at its near edge,
        // `hi`. Both pass through the centre, so their limits are 0.
        out[static_cast<std::size_t>(n++)] = {{HalfPlane{{dlo.y, -dlo.x}, 0}, HalfPlane{{-dhi.y, dhi.x}, 0}},
                                              2};
        hi = lo;
        remaining -= step;
      }
      return n;
    }
  }
  return 0;
}

// Receives sprite pieces, clips them to the fill and puts them on the draw list.
class DrawListSink : public PieceSink {
 public:
  // The sink holds references to the list, frame and projector, which must outlive it.
  DrawListSink(ImDrawList& list, const ElementFrame& frame, const Projector& projector)
      : list_(list), frame_(frame), projector_(projector) {}
  // Must be called before any piece arrives: with the initial count of 0 nothing is drawn. The
  // array is not copied, so it has to stay alive while the sprite is being built.
  void setRegions(const std::array<FillRegion, 4>* regions, int count) {
    regions_ = regions;
    regionCount_ = count;
  }

  // The regions are cut from the same original piece one after another, so one piece can put
  // several polygons on the list.
  void piece(const Vec2* points, int count, Color color) override {
    for (int r = 0; r < regionCount_; ++r) {
      const FillRegion& region = (*regions_)[static_cast<std::size_t>(r)];
      std::array<Vec2, kMaxPiecePoints> a, b;
      // Leaves room in the fixed arrays for points added by the cuts: a half-plane adds at most
      // one to a convex polygon, and a region has at most two. Points beyond this cap are left
      // out.
      int n = std::min(count, kMaxPiecePoints - 8);
      std::copy(points, points + n, a.begin());
      for (int p = 0; p < region.count && n >= 3; ++p) {
        n = clipHalfPlane(a.data(), n, region.planes[static_cast<std::size_t>(p)].normal,
                          region.planes[static_cast<std::size_t>(p)].limit, b.data());
        std::swap(a, b);
      }
      if (n >= 3) emit(a.data(), n, color);
    }
  }

 private:
  // A piece is dropped whole when one of its points cannot be projected; it is not cut at the
  // camera.
  void emit(const Vec2* points, int count, Color color) {
    std::array<ImVec2, kMaxPiecePoints> screen;
    for (int i = 0; i < count; ++i)
      if (!projector_.project(frame_.toCanvas(points[i]), screen[static_cast<std::size_t>(i)])) return;
    // The sum gives twice the signed area. Its size weeds out slivers, and its sign tells the
    // winding, which mirroring can reverse; with y downward, a positive sum is clockwise.
    float area = 0;
    for (int i = 0; i < count; ++i) {
      const ImVec2& p = screen[static_cast<std::size_t>(i)];
      const ImVec2& q = screen[static_cast<std::size_t>((i + 1) % count)];
      area += p.x * q.y - q.x * p.y;
    }
    if (std::abs(area) < 0.01f) return;
    // ImGui's anti-aliased fill wants the points clockwise on screen.
    if (area < 0) std::reverse(screen.begin(), screen.begin() + count);
    list_.AddConvexPolyFilled(screen.data(), count, toImColor(color));
  }

  ImDrawList& list_;
  const ElementFrame& frame_;
  const Projector& projector_;
  const std::array<FillRegion, 4>* regions_ = nullptr;
  int regionCount_ = 0;
};

// A null button leaves the colour alone. Being disabled takes precedence over being pressed and
// also fades the alpha, while a press only darkens.
Color tinted(Color c, const engine::Button* button) {
  if (!button) return c;
  if (!button->interactable) return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.6f};
  if (button->pressed()) return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
  return c;
}

struct ScreenBox {
  ImVec2 min, max;
};

// The box is upright even for a turned element, so it can be larger than the element itself. With
// one corner behind the camera the result is false and `box` is not written.
bool screenBox(const ElementFrame& f, const Projector& p, ScreenBox& box) {
  ImVec2 corners[4];
  const Vec2 unit[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (int i = 0; i < 4; ++i)
    if (!p.project(f.toCanvas(unit[i]), corners[i])) return false;
  box.min = box.max = corners[0];
  for (const ImVec2& c : corners) {
    box.min = ImVec2(std::min(box.min.x, c.x), std::min(box.min.y, c.y));
    box.max = ImVec2(std::max(box.max.x, c.x), std::max(box.max.y, c.y));
  }
  return true;
}

class CanvasPainter {
 public:
  CanvasPainter(ImDrawList& list, const ImGuiLayer& fonts, const engine::Canvas& canvas,
                const Projector& projector, float smallestText = 0)
      : list_(list), fonts_(fonts), canvas_(canvas), projector_(projector), smallestText_(smallestText) {}

  void paintElements() {
    for (const engine::UiElement* element : engine::UiSystem::elementsInDrawOrder(canvas_))
      paintElement(*element);
  }

 private:
  // The first matching type decides, and other types draw nothing. A button on the same object as
  // an enabled image leaves the drawing to that image, which takes the button's tint; otherwise it
  // gets a plain panel.
  void paintElement(const engine::UiElement& element) {
    const engine::SceneObject& object = element.object();
    if (auto* image = dynamic_cast<const engine::Image*>(&element)) {
      paintImage(*image, object.get<engine::Button>());
    } else if (auto* button = dynamic_cast<const engine::Button*>(&element)) {
      const engine::Image* image = object.get<engine::Image>();
      if (!image || !image->enabled()) paintButtonPanel(*button);
    } else if (auto* slider = dynamic_cast<const engine::Slider*>(&element)) {
      paintSlider(*slider);
    } else if (auto* text = dynamic_cast<const engine::Text*>(&element)) {
      paintText(*text);
    }
  }

  void paintImage(const engine::Image& image, const engine::Button* button) {
    // The frame is a local copy because an overlay may widen it. This has to come before the size
    // is read below, since the sprite is given the aspect ratio of the widened rectangle.
    ElementFrame frame = ElementFrame::of(image, canvas_);
    if (image.reachesScreenEdges)
      projector_.reachWindowEdges(canvas_.referenceResolution, frame.min, frame.max);
    std::array<FillRegion, 4> regions;
    const int count = fillRegions(image, regions);
    if (count == 0) return;
    DrawListSink sink(list_, frame, projector_);
    sink.setRegions(&regions, count);
    const Vec2 size = frame.size();
    buildSprite(image.sprite, tinted(image.color, button), sink, size.y > 0 ? size.x / size.y : 1.0f);
  }

  void paintButtonPanel(const engine::Button& button) {
    ScreenBox box;
    if (!screenBox(ElementFrame::of(button, canvas_), projector_, box)) return;
    // A fifth of the shorter side: a 200 x 50 panel gets corners of radius 10.
    const float rounding = std::min(box.max.x - box.min.x, box.max.y - box.min.y) * 0.2f;
    list_.AddRectFilled(box.min, box.max, toImColor(tinted({0.10f, 0.13f, 0.17f, 0.8f}, &button)), rounding);
    list_.AddRect(box.min, box.max, toImColor(tinted({0.85f, 0.9f, 1.0f, 0.9f}, &button)), rounding, 0, 2.0f);
  }

  void paintSlider(const engine::Slider& slider) {
    ScreenBox box;
    if (!screenBox(ElementFrame::of(slider, canvas_), projector_, box)) return;
    // Clamped so that a value outside the slider's range cannot push the handle off the track.
    const float t = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    const float w = box.max.x - box.min.x, h = box.max.y - box.min.y;
    const float alpha = slider.interactable ? 1.0f : 0.5f;
    const Color track{slider.trackColor.r, slider.trackColor.g, slider.trackColor.b,
                      slider.trackColor.a * alpha};
    // The direction comes from the box's shape on screen, so a long slider given a quarter turn is
    // drawn as a vertical one. The handle's centre reaches both ends of the box: from x 100 to
    // 300, a value of 0.25 puts it at 150. The minimum sizes in pixels keep a tiny slider visible.
    if (w >= h) {
      const float cy = (box.min.y + box.max.y) / 2, half = std::max(h * 0.16f, 2.0f);
      const float x = box.min.x + w * t;
      list_.AddRectFilled({box.min.x, cy - half}, {box.max.x, cy + half}, toImColor(track), half);
      list_.AddRectFilled({box.min.x, cy - half}, {x, cy + half}, toImColor({1.0f, 0.62f, 0.12f, alpha}),
                          half);
      list_.AddCircleFilled({x, cy}, std::max(h * 0.42f, 5.0f), toImColor({0.95f, 0.95f, 0.95f, alpha}), 24);
    } else {
      const float cx = (box.min.x + box.max.x) / 2, half = std::max(w * 0.16f, 2.0f);
      // Measured up from the bottom edge, because pixel y grows downward and a larger value should
      // stand higher.
      const float y = box.max.y - h * t;
      list_.AddRectFilled({cx - half, box.min.y}, {cx + half, box.max.y}, toImColor(track), half);
      list_.AddRectFilled({cx - half, y}, {cx + half, box.max.y}, toImColor({1.0f, 0.62f, 0.12f, alpha}),
                          half);
      list_.AddCircleFilled({cx, y}, std::max(w * 0.42f, 5.0f), toImColor({0.95f, 0.95f, 0.95f, alpha}), 24);
    }
  }

  // The label's lines: its own line breaks, and breaks between words where a line would run
  // past the rectangle's width.
  void layoutLines(std::string_view all, ImFont* font, float pixels, float width) {
    // The stored lines are views into `all`, so they are valid only while that text lives and
    // until the next call.
    lines_.clear();
    std::size_t start = 0;
    // The comparison includes the end so that a final line break still yields an empty last line:
    // "A\n" gives two lines.
    while (start <= all.size()) {
      std::size_t end = all.find('\n', start);
      if (end == std::string_view::npos) end = all.size();
      const char* b = all.data() + start;
      const char* e = all.data() + end;
      // A rectangle no wider than the text's height is not wrapped at all, and a line may overrun
      // by 2% before it is broken, so rounding does not split one that just fits.
      while (width > pixels && b < e && font->CalcTextSizeA(pixels, FLT_MAX, 0, b, e).x > width * 1.02f) {
        const char* wrap = font->CalcWordWrapPositionA(pixels / font->FontSize, b, e, width);
        // Without progress the loop would not end; the rest then goes out as one line.
        if (wrap <= b) break;
        const char* lineEnd = wrap;
        while (lineEnd > b && lineEnd[-1] == ' ') --lineEnd;
        // The spaces at the break are left out on both sides, so that they do not shift a centred
        // or right-aligned line.
        lines_.emplace_back(b, static_cast<std::size_t>(lineEnd - b));
        b = wrap;
        while (b < e && *b == ' ') ++b;
      }
      lines_.emplace_back(b, static_cast<std::size_t>(e - b));
      start = end + 1;
    }
  }

  void paintText(const engine::Text& text) {
    if (text.text.empty()) return;
    const ElementFrame frame = ElementFrame::of(text, canvas_);
    // Taken from the unturned rectangle: text stays upright and ignores the element's rotation and
    // mirroring.
    const Vec2 centre = (frame.min + frame.max) * 0.5f;
    ImVec2 c;
    if (!projector_.project(centre, c)) return;
    const float ppu = projector_.pixelsPerUnit(centre);
    const float pixels = UiPainter::drawnTextSize(text, frame.size().x, ppu, smallestText_);
    if (pixels == 0) return;
    ImFont* font = fonts_.fontFor(pixels);
    // From here on the layout is in pixels, as are the font's measurements.
    const float halfWidth = frame.size().x * 0.5f * ppu;
    const float lineHeight = pixels * 1.15f;
    layoutLines(text.text, font, pixels, halfWidth * 2);
    // Centres the block of lines on c.y; the last term centres the glyphs within their line
    // height. With 20-pixel text, two lines and c.y 100, the lines start at 78.5 and 101.5.
    float y = c.y - lineHeight * static_cast<float>(lines_.size()) / 2 + (lineHeight - pixels) / 2;
    // The caption of a button that cannot be pressed is dimmed with it.
    const engine::SceneObject* owner = text.object().parent();
    const Color col = tinted(text.color, owner ? owner->get<engine::Button>() : nullptr);
    // Weighted brightness: white scores 1 and gets a dark shadow beneath it, while dark text goes
    // without.
    const bool light = col.r * 0.3f + col.g * 0.59f + col.b * 0.11f > 0.5f;
    // The offset grows with the text, 2 pixels at a size of 44, and does not fall below one pixel.
    const float shadow = std::max(1.0f, pixels / 22);
    for (const std::string_view line : lines_) {
      const char* b = line.data();
      const char* e = line.data() + line.size();
      const float width = font->CalcTextSizeA(pixels, FLT_MAX, 0, b, e).x;
      float x = c.x - width / 2;
      if (text.align == engine::TextAlign::Left) x = c.x - halfWidth;
      if (text.align == engine::TextAlign::Right) x = c.x + halfWidth - width;
      if (light)
        list_.AddText(font, pixels, {x + shadow, y + shadow}, toImColor({0, 0, 0, col.a * 0.55f}), b, e);
      list_.AddText(font, pixels, {x, y}, toImColor(col), b, e);
      y += lineHeight;
    }
  }

  ImDrawList& list_;
  const ImGuiLayer& fonts_;
  const engine::Canvas& canvas_;
  const Projector& projector_;
  const float smallestText_;
  // Kept as a member so that its storage is reused from one text to the next.
  std::vector<std::string_view> lines_;
};

}  // namespace

void UiPainter::paintScreen(const SceneView& view, ImDrawList& list, Viewport viewport) const {
  for (const engine::Canvas* canvas : view.screenCanvases) {
    // Computed per canvas, since canvases may have different reference resolutions.
    const Projector projector = Projector::screen(CanvasMapping::fit(canvas->referenceResolution, viewport));
    CanvasPainter(list, fonts_, *canvas, projector, smallestText_).paintElements();
  }
}

void UiPainter::paintWorldCanvas(const engine::Canvas& canvas, ImDrawList& list, Viewport viewport,
                                 const engine::Mat4& viewProj) const {
  // The canvas's own transform applies first, then the camera's, which takes canvas units straight
  // to clip space.
  const Projector projector = Projector::world(viewProj * canvas.object().localToWorld(), viewport);
  // No smallest text size is passed here, so the default of 0 applies, unlike on screen canvases.
  CanvasPainter(list, fonts_, canvas, projector).paintElements();
}

}  // namespace torreta::frontend
