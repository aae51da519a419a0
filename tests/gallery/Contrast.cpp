#include "tests/gallery/Contrast.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "platform/core/SceneObject.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gallery/GalleryScenes.h"
#include "tests/support/Contrast.h"
#include "ui/text/TextFit.h"

namespace gallery_testing {
namespace {

using engine::Rect;
using engine::SceneObject;

// A difference this small is the rasteriser's noise, not a stroke.
constexpr int kStroke = 24;
// A pixel is at a stroke's core when it differs nearly as much as the most its neighbourhood does.
constexpr float kCore = 0.85f;
constexpr int kReach = 2;          // the neighbourhood: 5 × 5 pixels
constexpr std::size_t kSeen = 12;  // fewer core pixels than this: the mark draws nothing to speak of

struct Mark {
  engine::ui::Graphic* graphic;
  Rect area;  // screen space
  std::string what;
  float required;
  bool measured;
};

bool isIcon(const engine::ui::Image& image) {
  const std::string& path = image.sprite() ? image.sprite().path() : std::string();
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  return name.starts_with("icon") || name.starts_with("arrow") || name.starts_with("chevron") ||
         name == "toggleCheck.png";
}

Rect worldBounds(const engine::RectTransform& r) {
  const auto c = r.worldCorners();
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool below(const SceneObject& o, const SceneObject* within) {
  for (const SceneObject* at = &o; at; at = at->parent())
    if (at == within) return true;
  return !within;
}

// By the text's size in its canvas's units, the pixels of the upright screen: on a landscape
// screen a unit shows larger, so this errs on the strict side there.
float requiredFor(const engine::ui::Text& text, const Rect& area) {
  const float width = text.rectTransform()->rect().width;
  float perUnit = 1;
  for (const SceneObject* o = &text.object(); o; o = o->parent())
    if (const auto* canvas = o->getComponent<engine::ui::Canvas>(); canvas && canvas->isRootCanvas())
      perUnit = canvas->scaleFactor();
  const float scale = width != 0 ? area.width / (width * perUnit) : 1;
  const float size = static_cast<float>(text.fontSize()) * std::abs(scale);
  return size >= kLargeText || (text.bold() && size >= kLargeBoldText) ? kLargeContrast : kTextContrast;
}

// Whether the picture shows (its colour and the canvas groups above it are not transparent) and
// stops the pointer (no group above lets it through): a fader's overlay at rest does neither.
bool drawnAndTakingThePointer(const engine::ui::Image& image) {
  float alpha = image.color().a;
  for (const SceneObject* o = &image.object(); o; o = o->parent())
    if (const auto* group = o->getComponent<engine::ui::CanvasGroup>()) {
      if (!group->blocksRaycasts()) return false;
      alpha *= group->alpha();
    }
  return alpha > 0;
}

// The objects in drawing order: a parent before its children, children in order.
void drawingOrder(SceneObject& o, std::unordered_map<const SceneObject*, int>& order) {
  order.emplace(&o, static_cast<int>(order.size()));
  for (std::size_t i = 0; i < o.childCount(); ++i) drawingOrder(*o.child(i), order);
}

std::vector<Mark> marksOf(engine::Scene& scene, engine::Vec2 screenSize, const SceneObject* within) {
  std::vector<Mark> marks;
  std::vector<engine::ui::Text*> texts;
  scene.findObjectsByType(texts);
  for (engine::ui::Text* t : texts) {
    if (!t->enabled() || !t->rectTransform() || t->text().find_first_not_of(" \n") == std::string::npos) continue;
    const Rect lines = DeziDUzadu::laidOutLines(*t);
    // The text's scale is measured on its rectangle, which the lines share.
    std::string what = t->text().substr(0, 48);
    std::replace(what.begin(), what.end(), '\n', ' ');
    marks.push_back({t, lines, what, requiredFor(*t, worldBounds(*t->rectTransform())), below(t->object(), within)});
  }
  std::vector<engine::ui::Image*> images;
  scene.findObjectsByType(images);
  for (engine::ui::Image* i : images) {
    if (!i->enabled() || !i->rectTransform() || !isIcon(*i)) continue;
    const std::string& path = i->sprite().path();
    marks.push_back({i, worldBounds(*i->rectTransform()), path.substr(path.rfind('/') + 1), kLargeContrast,
                     below(i->object(), within)});
  }
  std::unordered_map<const SceneObject*, int> order;
  for (std::size_t r = 0; r < scene.rootCount(); ++r) drawingOrder(*scene.root(r), order);
  std::stable_sort(marks.begin(), marks.end(), [&](const Mark& a, const Mark& b) {
    return order[&a.graphic->object()] < order[&b.graphic->object()];
  });
  // What lies beneath a dialog's backdrop (a screen-wide picture that takes the pointer, drawn
  // later) is out of use until the dialog closes: it may be dimmed.
  // Less a pixel on every side: a canvas grown to the screen's shape may cover it to a hair less.
  const Rect screen = Rect{0, 0, screenSize.x, screenSize.y}.grown(-1);
  int backdrop = -1;
  for (engine::ui::Image* i : images) {
    if (!i->enabled() || !i->raycastTarget() || !i->rectTransform() || !drawnAndTakingThePointer(*i)) continue;
    const Rect r = worldBounds(*i->rectTransform());
    if (r.x <= screen.x && r.y <= screen.y && r.xMax() >= screen.xMax() && r.yMax() >= screen.yMax())
      backdrop = std::max(backdrop, order[&i->object()]);
  }
  for (Mark& m : marks)
    if (order[&m.graphic->object()] < backdrop) m.measured = false;
  return marks;
}

// The pixels of a screen rectangle (y up) in the picture (rows from the top), clamped.
struct Span {
  int x0, y0, x1, y1;
};
Span spanOf(const Rect& r, const engine::Bitmap& picture, engine::Vec2 screen) {
  const float sx = static_cast<float>(picture.width) / screen.x, sy = static_cast<float>(picture.height) / screen.y;
  auto clampX = [&](float x) { return std::clamp(static_cast<int>(x * sx), 0, picture.width); };
  auto clampY = [&](float y) { return std::clamp(static_cast<int>(static_cast<float>(picture.height) - y * sy), 0, picture.height); };
  return {clampX(r.x), clampY(r.yMax()), clampX(r.xMax()), clampY(r.y)};
}

}  // namespace

std::vector<MarkContrast> measureContrast(engine::Harness& h, const SceneObject* within) {
  std::vector<Mark> marks = marksOf(h.scene(), h.engine().screenSize(), within);
  const engine::Bitmap shown = h.picture();
  std::vector<engine::Color> colours;
  for (Mark& m : marks) {
    colours.push_back(m.graphic->color());
    engine::Color clear = m.graphic->color();
    clear.a = 0;
    m.graphic->setColor(clear);
  }
  const engine::Bitmap beneath = h.picture();
  for (std::size_t i = 0; i < marks.size(); ++i) marks[i].graphic->setColor(colours[i]);
  if (shown.width == 0 || shown.width != beneath.width || shown.height != beneath.height) return {};

  const int width = shown.width, height = shown.height;
  std::vector<int> difference(static_cast<std::size_t>(width) * height), owners(difference.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint8_t *a = shown.pixel(x, y), *b = beneath.pixel(x, y);
      difference[static_cast<std::size_t>(y) * width + x] =
          std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
    }
  // Each pixel belongs to the last mark drawn whose place holds it: one drawn earlier there lies
  // beneath (a card's text under the card on top of it).
  const engine::Vec2 screen = h.engine().screenSize();
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Span s = spanOf(marks[i].area, shown, screen);
    for (int y = s.y0; y < s.y1; ++y)
      for (int x = s.x0; x < s.x1; ++x) owners[static_cast<std::size_t>(y) * width + x] = static_cast<int>(i) + 1;
  }

  std::vector<MarkContrast> measured;
  std::vector<float> ratios;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Mark& m = marks[i];
    if (!m.measured) continue;
    const Span s = spanOf(m.area, shown, screen);
    ratios.clear();
    for (int y = s.y0; y < s.y1; ++y)
      for (int x = s.x0; x < s.x1; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * width + x;
        if (owners[at] != static_cast<int>(i) + 1 || difference[at] <= kStroke) continue;
        int most = 0;
        for (int dy = -kReach; dy <= kReach; ++dy)
          for (int dx = -kReach; dx <= kReach; ++dx) {
            const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
            most = std::max(most, difference[static_cast<std::size_t>(ny) * width + nx]);
          }
        if (static_cast<float>(difference[at]) >= kCore * static_cast<float>(most))
          ratios.push_back(testing_support::contrastRatio(shown.pixel(x, y), beneath.pixel(x, y)));
      }
    if (ratios.size() < kSeen) continue;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
    measured.push_back({pathOf(m.graphic->object()), m.what, ratios[ratios.size() / 10], m.required});
  }
  return measured;
}

}  // namespace gallery_testing
