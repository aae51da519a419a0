/*
 * Looks up each animatable property by its text name, finds the object that carries it, writes a
 * value and reads it back. One panel with a rect, a canvas group and an image carries the whole
 * table, so each lookup has something to find. Unknown names and objects without the needed
 * component both yield null.
 */
#include "platform/anim/AnimatedProperty.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(AnimatedProperty, EveryPropertyWritesWhatItNamesAndReadsItBack) {
  testing_support::EngineFixture f;
  f.load([](Scene&) {});
  SceneObject& panel = f.scene().createObject("Panel");
  RectTransform& rect = panel.makeRect();
  auto& group = panel.addComponent<ui::CanvasGroup>();
  auto& image = panel.addComponent<ui::Image>();
  struct Case {
    const char* name;
    float value;
    std::function<float()> read;
  };
  // Members of one vector or colour get different values, so writing y in place of x would show.
  // "active" comes last, so the others are written while the panel is still active.
  const Case cases[] = {
      {"localPosition.x", 3, [&] { return rect.localPosition().x; }},
      {"localPosition.y", 4, [&] { return rect.localPosition().y; }},
      {"localPosition.z", 5, [&] { return rect.localPosition().z; }},
      {"localScale.x", 0.5f, [&] { return rect.localScale().x; }},
      {"localScale.y", 0.6f, [&] { return rect.localScale().y; }},
      {"localScale.z", 0.7f, [&] { return rect.localScale().z; }},
      {"localEulerAngles.z", 30, [&] { return rect.localEulerAngles().z; }},
      {"anchoredPosition.x", 12, [&] { return rect.anchoredPosition().x; }},
      {"anchoredPosition.y", 13, [&] { return rect.anchoredPosition().y; }},
      {"sizeDelta.x", 140, [&] { return rect.sizeDelta().x; }},
      {"sizeDelta.y", 150, [&] { return rect.sizeDelta().y; }},
      {"alpha", 0.25f, [&] { return group.alpha(); }},
      {"color.r", 0.1f, [&] { return image.color().r; }},
      {"color.g", 0.2f, [&] { return image.color().g; }},
      {"color.b", 0.3f, [&] { return image.color().b; }},
      {"color.a", 0.4f, [&] { return image.color().a; }},
      {"fillAmount", 0.6f, [&] { return image.fillAmount(); }},
      {"active", 0, [&] { return panel.activeSelf() ? 1.0f : 0.0f; }},
  };
  for (const Case& c : cases) {
    const AnimatedProperty* p = findAnimatedProperty(c.name);
    ASSERT_TRUE(p) << c.name;
    // The carrier may be a component rather than the panel itself, and set and get must be given
    // this same object.
    Object* carrier = p->find(panel);
    ASSERT_TRUE(carrier) << c.name;
    p->set(*carrier, c.value);
    // Reading through the component's own getter as well as through the property catches a set and
    // get that agree on the wrong field.
    EXPECT_NEAR(c.read(), c.value, 1e-4) << c.name;
    EXPECT_NEAR(p->get(*carrier), c.value, 1e-4) << c.name;
  }
  EXPECT_TRUE(findAnimatedProperty("active")->stepped);
  EXPECT_FALSE(findAnimatedProperty("color.unknown"));
  // The new object has no canvas group, so a known property finds no carrier on it.
  EXPECT_FALSE(findAnimatedProperty("alpha")->find(f.scene().createObject("Bare")));
}

}  // namespace
