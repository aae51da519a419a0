// The example tests' harness helpers: a scene from inline scene-file text, parts of a loaded
// scene by path, texts, and drags with the mouse as a player makes them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Harness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Text.h"

namespace examples_test {

using namespace engine;

// A scene built from scene-file text; the fault, if any, fails the test.
inline Scene& buildFromText(Harness& h, const std::string& document) {
  engine::Fault fault;
  Scene& scene = h.build([&](Scene& s) { fault = scene::loadSceneText(s, document, "test.json"); });
  EXPECT_FALSE(fault) << fault.message();
  return scene;
}

inline SceneObject& part(Harness& h, const std::string& path) {
  SceneObject* found = h.scene().find(path);
  if (!found) throw std::invalid_argument("no object " + path);
  return *found;
}

template <class T>
T& component(Harness& h, const std::string& path) {
  T* found = part(h, path).getComponent<T>();
  if (!found) throw std::invalid_argument("no such component on " + path);
  return *found;
}

inline const std::string& textOf(Harness& h, const std::string& path) {
  return component<ui::Text>(h, path).text();
}

// Presses at `from`, moves to `to` in ten steps of one frame each and releases there.
inline void drag(Harness& h, Vec2 from, Vec2 to) {
  h.pointerDown(from);
  h.step();
  for (int i = 1; i <= 10; ++i) {
    h.engine().input().moveMouse(from + (to - from) * (static_cast<float>(i) / 10.0f));
    h.step();
  }
  h.pointerUp();
  h.step();
}
inline void drag(Harness& h, const SceneObject& item, Vec2 to) { drag(h, screenCenterOf(item), to); }
inline void drag(Harness& h, const SceneObject& item, const SceneObject& target) {
  drag(h, screenCenterOf(item), screenCenterOf(target));
}

// Selects the input field by a click and types `text` at its end.
inline void typeInto(Harness& h, const SceneObject& field, const std::string& text) {
  h.click(field);
  h.engine().input().typeText(text);
  h.step();
}

}  // namespace examples_test
