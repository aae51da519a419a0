// Every text and icon of every gallery scene stands out from what lies beneath it: at rest, in the
// states that change colours (an expanded row, an open dialog, a marked field, a shown tooltip or
// toast) and, for each control the pointer can reach, while the pointer is over it and while it
// presses it; upright and on a landscape screen, whose layout puts other things beneath the texts
// (the colours of a control under the pointer are its own, on either shape). Measured from the
// rendered pixels (see Contrast.h). The table of the weakest marks is printed as it goes, for the
// gallery's notes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/Harness.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/gallery/Contrast.h"
#include "tests/gallery/GalleryScenes.h"
#include "tests/gallery/GalleryStates.h"
#include "tests/gallery/Player.h"

using namespace engine;
using gallery_testing::MarkContrast;
using gallery_testing::Player;
using gallery_testing::SceneState;

namespace {

// The controls that the pointer reaches in the scene as it is: live and usable, the first thing
// under their middle.
std::vector<std::string> reachableControls(Harness& h) {
  std::vector<ui::Selectable*> controls;
  h.scene().findObjectsByType(controls);
  std::vector<std::string> paths;
  for (ui::Selectable* c : controls) {
    if (!c->isInteractable() || !c->rectTransform()) continue;
    ui::Graphic* hit = ui::raycast(h.scene(), screenCenterOf(c->object()));
    bool within = false;
    for (SceneObject* o = hit ? &hit->object() : nullptr; o && !within; o = o->parent()) within = o == &c->object();
    if (!within) continue;
    paths.push_back(gallery_testing::pathOf(c->object()));
  }
  return paths;
}

class Contrast : public gallery_testing::SceneOnShape {
 protected:

  // Measures the marks (below `within`, or all) and reports those that stand out too little.
  void check(Harness& h, const std::string& state, const SceneObject* within = nullptr) {
    const std::vector<MarkContrast> marks = gallery_testing::measureContrast(h, within);
    const MarkContrast* weakest = nullptr;
    for (const MarkContrast& m : marks) {
      EXPECT_GE(m.ratio, m.required) << scene() << ", " << state << ": " << m.path << " \"" << m.what << "\"";
      if (!weakest || m.ratio / m.required < weakest->ratio / weakest->required) weakest = &m;
    }
    if (weakest)
      std::printf("| %s | %s | %s | %zu | %.2f (%.1f) | %s \"%s\" |\n", scene().c_str(), shape().name.c_str(),
                  state.c_str(), marks.size(), weakest->ratio, weakest->required, weakest->path.c_str(),
                  weakest->what.c_str());
  }
};

TEST_P(Contrast, EveryTextAndIconStandsOutInEveryState) {
  for (const SceneState& state : gallery_testing::statesOf(scene())) {
    std::vector<std::string> controls;
    {
      Harness h;
      Player p(h);
      reach(h, p, state);
      check(h, state.name);
      if (state.controls && !shape().window) controls = reachableControls(h);
    }
    for (const std::string& control : controls) {
      // Each control from the same start, so that what one does leaves the next untouched.
      Harness h;
      Player p(h);
      reach(h, p, state);
      SceneObject* target = h.scene().find(control);
      if (!target) continue;
      h.engine().input().moveMouse(screenCenterOf(*target));
      p.seconds(0.25);
      check(h, state.name + ", pointer over " + target->name(), target);
      p.press(screenCenterOf(*target));
      check(h, state.name + ", pressing " + target->name(), target);
    }
  }
}

// The measure itself, on colours whose ratio is known: light grey text on a flat dark grey (4.83:1
// as the colours stand; the weakest tenth of the strokes' cores comes a little lower), and the same
// text beneath a screen-wide backdrop, which is left out.
TEST(ContrastMeasure, FindsTheRatioOfKnownColoursAndLeavesOutWhatADialogCovers) {
  Harness h;
  ui::Image* backdrop = nullptr;
  h.build([&](Scene& s) {
    SceneObject& canvas = s.createObject("Canvas");
    canvas.makeRect();
    canvas.addComponent<ui::Canvas>();
    auto fill = [&](const char* name, Color color) -> SceneObject& {
      SceneObject& o = s.createObject(name, &canvas);
      RectTransform& r = o.makeRect();
      r.setAnchors({0, 0}, {1, 1});
      o.addComponent<ui::Image>().setColor(color);
      return o;
    };
    fill("Ground", {0x33 / 255.0f, 0x33 / 255.0f, 0x33 / 255.0f, 1}).getComponent<ui::Image>()->setRaycastTarget(false);
    SceneObject& label = s.createObject("Label", &canvas);
    label.makeRect().setSizeDelta({900, 120});
    auto& text = label.addComponent<ui::Text>();
    text.setText("Eighteen point text");
    text.setFontSize(48);
    text.setColor({0xA0 / 255.0f, 0xA0 / 255.0f, 0xA0 / 255.0f, 1});
    text.setAlignment(ui::TextAnchor::MiddleCenter);
    backdrop = fill("Backdrop", {0, 0, 0, 0.5f}).getComponent<ui::Image>();
    backdrop->object().setActive(false);
  });
  h.steps(2);
  const std::vector<MarkContrast> alone = gallery_testing::measureContrast(h);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].path, "Canvas/Label");
  EXPECT_LE(alone[0].ratio, 4.84f);
  EXPECT_GE(alone[0].ratio, 4.4f) << "the cores of the strokes, not their blended rims";
  EXPECT_EQ(alone[0].required, gallery_testing::kTextContrast);
  backdrop->object().setActive(true);
  h.step();
  EXPECT_EQ(gallery_testing::measureContrast(h).size(), 0u) << "beneath the backdrop, out of use";
}

INSTANTIATE_TEST_SUITE_P(Gallery, Contrast,
                         testing::Combine(testing::ValuesIn(gallery_testing::buildListNames()),
                                          testing::ValuesIn(gallery_testing::shapes())),
                         [](const auto& info) { return gallery_testing::sceneAndShapeName(info.param); });

}  // namespace
