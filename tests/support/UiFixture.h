// A headless engine with the user interface installed, a scene built in code, and injected
// pointer and keyboard input, one frame per action.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

// An object under `parent` whose rectangle is `area` measured from the parent's bottom-left corner.
inline engine::SceneObject& placeBox(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                                     engine::Rect area) {
  engine::SceneObject& o = scene.createObject(name, parent);
  engine::RectTransform& r = o.makeRect();
  r.setAnchors({0, 0}, {0, 0});
  r.setPivot({0, 0});
  r.setAnchoredPosition(area.min());
  r.setSizeDelta(area.size());
  return o;
}

// Where a component's rectangle stands on the screen.
inline engine::Rect onScreen(const engine::Component& c) {
  return engine::ui::RectTransformUtility::screenBounds(*c.rectTransform());
}

using namespace engine;
using namespace engine::ui;

class UiFixture {
 public:
  UiFixture() { installUi(f.engine()); }

  // Loads a scene with one canvas (screen-sized, scale 1) and hands it to `build`.
  template <class Build>
  void load(Build&& build) {
    f.load([&](Scene& s) {
      scene = &s;
      canvas = &s.createObject("Canvas");
      canvas->makeRect();
      canvas->addComponent<Canvas>();
      build(s);
    });
  }

  SceneObject& box(const std::string& name, SceneObject* parent, Rect area) {
    return placeBox(*scene, name, parent ? parent : canvas, area);
  }
  Image& image(const std::string& name, SceneObject* parent, Rect area) {
    return box(name, parent, area).addComponent<Image>();
  }

  // Frames of `step` seconds, which the input actions below also take, or of a given time.
  void frame() { f.frame(step); }
  void frame(double dt) { f.frame(dt); }
  void frames(int n) { f.frames(n, step); }
  void frames(int n, double dt) { f.frames(n, dt); }

  // Mouse actions, each followed by one frame.
  void moveTo(Vec2 p) {
    f.engine().input().moveMouse(p);
    frame();
  }
  void press(Vec2 p) {
    f.engine().input().moveMouse(p);
    f.engine().input().pressMouse(0);
    frame();
  }
  void release(Vec2 p) {
    f.engine().input().moveMouse(p);
    f.engine().input().releaseMouse(0);
    frame();
  }
  void click(Vec2 p) {
    press(p);
    release(p);
  }
  void tap(KeyCode key) {
    f.engine().input().pressKey(key);
    frame();
    f.engine().input().releaseKey(key);
    frame();
  }
  void type(const std::string& text) {
    f.engine().input().typeText(text);
    frame();
  }

  EventSystem& events() { return EventSystem::current(); }
  InputState& input() { return f.engine().input(); }

  testing_support::EngineFixture f;
  double step = 1.0 / 60.0;
  Scene* scene = nullptr;  // the loaded scene (also while it is being built)
  SceneObject* canvas = nullptr;
};

}  // namespace ui_test
