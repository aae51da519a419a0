// No text of a gallery scene leaves its rectangle or its card, nor comes nearer its card's edges
// than a margin, at rest and after the interactions that change texts the most (a long typed
// value, an expanded entry), upright and on a landscape screen.
#include "ui/text/TextFit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/Harness.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"
#include "tests/gallery/GalleryScenes.h"
#include "tests/gallery/GalleryStates.h"

using namespace engine;

namespace {

// The least room between a text and its card's edges, in sizes of its font.
constexpr float kPadding = 0.2f;

std::vector<std::string> overflows(Harness& h) {
  std::vector<std::string> found;
  for (const DeziDUzadu::TextOverflow& o : DeziDUzadu::overflowingTexts(h.scene(), 0.5f, kPadding))
    found.push_back(o.path + ": " + o.problem);
  return found;
}

class EverySceneAtRest : public gallery_testing::SceneOnShape {};

TEST_P(EverySceneAtRest, ItsTextsFit) {
  Harness h;
  gallery_testing::takeShape(h, shape());
  ASSERT_TRUE(h.load(scene()));
  h.steps(360);  // typed and revealed texts have played out
  EXPECT_EQ(overflows(h), std::vector<std::string>{}) << scene() << ", " << shape().name;
}

INSTANTIATE_TEST_SUITE_P(Gallery, EverySceneAtRest,
                         testing::Combine(testing::ValuesIn(gallery_testing::buildListNames()),
                                          testing::ValuesIn(gallery_testing::shapes())),
                         [](const auto& info) { return gallery_testing::sceneAndShapeName(info.param); });

struct Interaction {
  const char* scene;
  const char* what;
  std::function<void(Harness&)> act;
};

// The first click gives the field the focus and the step lets the typed text arrive before the
// click on the title takes the focus away. Both paths must exist in the loaded scene, since the
// result of find is dereferenced unchecked.
void typeInto(Harness& h, const std::string& field, const std::string& text) {
  h.click(*h.scene().find(field));
  h.engine().input().typeText(text);
  h.step();
  h.click(*h.scene().find("Canvas/TitleBar/Title"));  // editing ends
}

TEST(GalleryAfterInteractions, TextsStillFit) {
  const std::vector<Interaction> interactions = {
      {"Validation", "a long e-mail address",
       [](Harness& h) { typeInto(h, "Canvas/Form/Email", "a.very.long.name.indeed@example-mail.com"); }},
      {"Validation", "a year", [](Harness& h) { typeInto(h, "Canvas/Form/Year", "1999"); }},
      {"Map", "the first mission expanded",
       [](Harness& h) { h.click(*h.scene().find("Canvas/Missions/List/Mission1")); }},
      {"Lists", "a quest expanded", [](Harness& h) { h.click(*h.scene().find("Canvas/Quests/Viewport/Content/Quest2")); }},
      {"Tooltips", "every hint shown in turn, the last one staying", [](Harness& h) {
         for (int tool = 1; tool <= 5; ++tool) {
           h.engine().input().moveMouse(screenCenterOf(*h.scene().find("Canvas/Toolbar/Tool" + std::to_string(tool))));
           h.steps(20);
           EXPECT_EQ(overflows(h), std::vector<std::string>{}) << "the hint of tool " << tool;
         }
       }},
      {"Toasts", "two notifications", [](Harness& h) {
         h.click(*h.scene().find("Canvas/Form/Show"));
         h.click(*h.scene().find("Canvas/Form/Show"));
       }},
  };
  for (const gallery_testing::Shape& shape : gallery_testing::shapes())
    for (const Interaction& i : interactions) {
      Harness h;
      gallery_testing::takeShape(h, shape);
      ASSERT_TRUE(h.load(i.scene));
      h.steps(2);
      i.act(h);
      h.steps(360);
      EXPECT_EQ(overflows(h), std::vector<std::string>{}) << i.scene << " after " << i.what << ", " << shape.name;
    }
}

}  // namespace
