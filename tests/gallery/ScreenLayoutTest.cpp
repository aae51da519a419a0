// Every gallery scene fits the screen it is shown on, upright and on its side, on a desktop window
// and on a phone: in each of its states nothing that shows lies partly off the screen; at rest no
// text is drawn over another; and on a desktop window of 960 x 540 points every text is at least 14
// pixels high.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/app/Harness.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/GraphicWalk.h"
#include "platform/ui/Text.h"
#include "tests/gallery/GalleryScenes.h"
#include "tests/gallery/GalleryStates.h"
#include "tests/gallery/Player.h"
#include "ui/text/TextFit.h"

using namespace engine;
using gallery_testing::Player;
using gallery_testing::SceneState;
using gallery_testing::Shape;

namespace {

// Half a pixel of the window (at least) is rounding, not a fault.
constexpr float kSlack = 2;
constexpr float kLeastTextPixels = 14;

// What a graphic shows on the screen, in drawing order: where (its drawn lines, for a text),
// clipped by the masks above it, how opaque, and for a text how many screen pixels high its font is.
struct Shown {
  std::string path;
  Rect area;
  float alpha;
  const ui::Text* text = nullptr;
  float fontPixels = 0;
};

bool holds(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
}

std::vector<Shown> shownGraphics(Harness& h) {
  std::vector<Shown> shown;
  ui::forEachGraphicInDrawOrder(h.scene(), [&](const ui::DrawItem& item) {
    const float alpha = item.alpha * item.graphic.color().a;
    if (alpha < 0.01f) return;
    const auto* text = dynamic_cast<const ui::Text*>(&item.graphic);
    if (text && text->text().find_first_not_of(" \n") == std::string::npos) return;
    const Rect local = item.graphic.rectTransform()->rect();
    Rect area;
    float fontPixels = 0;
    if (text) {
      area = DeziDUzadu::laidOutLines(*text);
      const Vec3 up = item.localToScreen.transformPoint({0, 1, 0}) - item.localToScreen.transformPoint({0, 0, 0});
      fontPixels = static_cast<float>(text->fontSize()) * std::hypot(up.x, up.y);
    } else {
      Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
      for (Vec2 corner : {local.min(), local.max(), Vec2{local.x, local.yMax()}, Vec2{local.xMax(), local.y}}) {
        const Vec3 p = item.localToScreen.transformPoint({corner.x, corner.y, 0});
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
      }
      area = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    if (item.clip) area = area.intersect(*item.clip);
    if (area.width <= 0 || area.height <= 0) return;
    shown.push_back({gallery_testing::pathOf(item.graphic.object()), area, alpha, text, fontPixels});
  });
  return shown;
}

class ScreenLayout : public gallery_testing::SceneOnShape {};

// Fails for each graphic that shows partly off the screen.
void expectOnTheScreen(Harness& h, const std::string& when) {
  const Vec2 size = h.engine().screenSize();
  const Rect screen = Rect{0, 0, size.x, size.y}.grown(kSlack);
  for (const Shown& s : shownGraphics(h)) {
    // Wholly off the screen is put away on purpose: a page to come, a menu that slides in.
    if (!s.area.overlaps(screen)) continue;
    EXPECT_TRUE(holds(screen, s.area)) << when << ": " << s.path << " leaves the " << size.x << " x " << size.y
                                       << " screen, from " << s.area.x << ", " << s.area.y << " to " << s.area.xMax()
                                       << ", " << s.area.yMax();
  }
}

TEST_P(ScreenLayout, ShowsNothingPartlyOffTheScreenInAnyState) {
  for (const SceneState& state : gallery_testing::statesOf(scene())) {
    Harness h;
    Player p(h);
    reach(h, p, state);
    expectOnTheScreen(h, state.name);
  }
}

// Whether a picture drawn after the graphic at `at` covers it whole (the top card of a deck).
bool covered(const std::vector<Shown>& shown, std::size_t at) {
  for (std::size_t i = at + 1; i < shown.size(); ++i)
    if (!shown[i].text && shown[i].alpha > 0.95f && holds(shown[i].area, shown[at].area)) return true;
  return false;
}

TEST_P(ScreenLayout, DrawsNoTextOverAnotherAtRest) {
  Harness h;
  Player p(h);
  reach(h, p, gallery_testing::statesOf(scene()).front());
  const Vec2 size = h.engine().screenSize();
  const std::vector<Shown> shown = shownGraphics(h);
  std::vector<Shown> texts;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i].text && shown[i].area.overlaps({0, 0, size.x, size.y}) && !covered(shown, i))
      texts.push_back(shown[i]);
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Rect both = texts[i].area.intersect(texts[j].area);
      EXPECT_FALSE(both.width > kSlack && both.height > kSlack) << texts[i].path << " and " << texts[j].path;
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, ScreenLayout,
                         testing::Combine(testing::ValuesIn(gallery_testing::buildListNames()),
                                          testing::ValuesIn(gallery_testing::phoneShapesToo())),
                         [](const auto& info) { return gallery_testing::sceneAndShapeName(info.param); });

// The scenes that take another layout on a landscape screen.
std::vector<std::string> turningScenes() {
  std::vector<std::string> names = gallery_testing::buildListNames();
  std::erase_if(names, [](const std::string& name) { return gallery_testing::staysUpright(name); });
  return names;
}

class OnALandscapeWindow : public testing::TestWithParam<std::string> {};

// A window turned upright and back in any state: what was placed for one shape (a page that waits
// at the side, a menu slid in) is in its place on the other.
TEST_P(OnALandscapeWindow, TurnedUprightAndBackInAnyStateShowsNothingPartlyOffTheScreen) {
  const Shape landscape = gallery_testing::shapes().back();
  for (const SceneState& state : gallery_testing::statesOf(GetParam())) {
    Harness h;
    Player p(h);
    gallery_testing::reach(h, p, landscape, GetParam(), state);
    h.setWindow({540, 960});
    p.seconds(0.5);
    expectOnTheScreen(h, state.name + ", turned upright");
    gallery_testing::takeShape(h, landscape);
    p.seconds(0.5);
    expectOnTheScreen(h, state.name + ", turned back");
  }
}

TEST_P(OnALandscapeWindow, NoTextIsBelowFourteenPixels) {
  const Shape landscape = gallery_testing::shapes().back();
  for (const SceneState& state : gallery_testing::statesOf(GetParam())) {
    Harness h;
    Player p(h);
    gallery_testing::reach(h, p, landscape, GetParam(), state);
    const float windowPerScreenPixel = landscape.window->y / h.engine().screenSize().y;
    for (const Shown& s : shownGraphics(h)) {
      if (!s.text) continue;
      EXPECT_GE(s.fontPixels * windowPerScreenPixel, kLeastTextPixels)
          << state.name << ": " << s.path << " \"" << s.text->text().substr(0, 32) << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Gallery, OnALandscapeWindow, testing::ValuesIn(turningScenes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
