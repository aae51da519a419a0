/*
 * Checks list elements that grow while selected: one that resizes at once, one that eases its size
 * and one that sets an animator parameter. The first two share a fixture with the same two-element
 * list and are judged by the minimum sizes of a LayoutElement. The animator test loads its cards
 * from scene text, which wires their events to a counting component. The last test clicks a button
 * inside an element, to tell the event system's selection apart from the list's.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "tests/support/SceneTextFixture.h"
#include "tests/ui/lists/ListsFixture.h"
#include "ui/lists/AnimatorExpandableListElement.h"
#include "ui/lists/EasedExpandableListElement.h"
#include "ui/lists/ExpandableListElement.h"
#include "ui/lists/ListController.h"
#include "ui/lists/ListElementFocusHolder.h"

using namespace lists_test;
using namespace DeziDUzadu;

namespace {

// Both must agree with kSizes: the elements get their sizes from that JSON, while the expectations
// compare with these constants.
constexpr Vec2 kContracted{100, 40};
constexpr Vec2 kExpanded{200, 120};
constexpr const char* kSizes = R"({"contractedSize": [100, 40], "expandedSize": [200, 120]})";

// Needs a LayoutElement on the object; the cards of the animator test have none.
Vec2 minimumSize(SceneObject& o) {
  auto* layout = o.getComponent<LayoutElement>();
  return {layout->minWidth(), layout->minHeight()};
}

// Two elements of type E in a list, the first contracted and the second expanded at first.
template <class E>
class Expanding : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      SceneObject& list = ui.box("List", nullptr, {100, 100, 200, 300});
      list.addComponent<ListController>();
      first = &element(list, "First", false);
      second = &element(list, "Second", true);
    });
  }
  // Both elements lie on the same rectangle, which works because these tests select through the
  // event system and not by a click.
  SceneObject& element(SceneObject& list, const char* name, bool startExpanded) {
    SceneObject& o = ui.image(name, &list, {0, 0, 100, 40}).object();
    o.addComponent<LayoutElement>();
    auto& e = o.addComponent<E>();
    setSceneFields(e, kSizes);
    setSceneFields(e, startExpanded ? R"({"startExpanded": true})" : R"({"startExpanded": false})");
    return o;
  }
  void select(SceneObject* o) { ui.events().setSelectedGameObject(o); }

  UiFixture ui;
  SceneObject* first = nullptr;
  SceneObject* second = nullptr;
};

using PlainExpanding = Expanding<ExpandableListElement>;
using EasedExpanding = Expanding<EasedExpandableListElement>;

// No frame runs between a selection and its check, so the resize has to happen within the
// selection call itself.
TEST_F(PlainExpanding, SizesSwitchAtOnceWithTheSelection) {
  EXPECT_EQ(minimumSize(*first), kContracted);
  EXPECT_EQ(minimumSize(*second), kExpanded);
  select(first);
  EXPECT_EQ(minimumSize(*first), kExpanded);
  select(second);
  EXPECT_EQ(minimumSize(*first), kContracted);
  EXPECT_EQ(minimumSize(*second), kExpanded);
  select(nullptr);
  EXPECT_EQ(minimumSize(*second), kContracted);
}

TEST_F(EasedExpanding, SizesEaseOverHalfASecondAndTheLaterTweenLeavesItsTarget) {
  // Half a second is 30 frames at 60 a second, so 31 see a tween through with one to spare.
  ui.frames(31);
  EXPECT_EQ(minimumSize(*first), kContracted) << "eased from the layout's unset sizes";
  EXPECT_EQ(minimumSize(*second), kExpanded);

  select(first);
  // 24 frames are 0.4 s, still short of the end; the 7 below bring the total to 31.
  ui.frames(24);
  const Vec2 midway = minimumSize(*first);
  EXPECT_GT(midway.y, kContracted.y);
  EXPECT_LT(midway.y, kExpanded.y) << "not there before half a second";
  ui.frames(7);
  EXPECT_EQ(minimumSize(*first), kExpanded);

  select(second);
  ui.frames(15);
  // The expansion has run 15 frames here. After 16 more it is over, while the contraction is only
  // about halfway, so the height is still above 40. The last 15 give the contraction its own 31
  // frames, and its size must then stand.
  select(first);  // the second contracts while its expansion tween still runs
  ui.frames(16);
  EXPECT_GT(minimumSize(*second).y, kContracted.y);
  ui.frames(15);
  EXPECT_EQ(minimumSize(*second), kContracted);
}

// Counts the events of the element that it sits on, from the scene's listeners.
struct Tally : Component {
  static void describe(engine::scene::TypeBuilder<Tally>& t);
  int selected = 0;
  int deselected = 0;
  void noteSelected() { ++selected; }
  void noteDeselected() { ++deselected; }
};
void Tally::describe(engine::scene::TypeBuilder<Tally>& t) {
  // The method entries in kCards refer to these names, so the two have to change together.
  t.method("Selected", &Tally::noteSelected);
  t.method("Deselected", &Tally::noteDeselected);
}

// Two cards whose Highlight animation scales them up while they are expanded.
constexpr const char* kCards = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "List", "rect": {"sizeDelta": [300, 400]}, "components": [
       {"type": "VerticalLayoutGroup", "spacing": 10}, {"type": "ListController"}], "children": [
      {"name": "Card", "rect": {}, "components": [
         {"type": "Image", "sprite": "pictures/card.png"},
         {"type": "Animator", "controller": "animations/Highlight.json"}, {"type": "Tally"},
         {"type": "AnimatorExpandableListElement", "anim": "/Canvas/List/Card:Animator",
          "AnimatorBoolAlias": "highlight",
          "onSelected": [{"target": "/Canvas/List/Card:Tally", "method": "Selected"}],
          "onDeselected": [{"target": "/Canvas/List/Card:Tally", "method": "Deselected"}]}]},
      {"name": "Open", "rect": {}, "components": [
         {"type": "Image", "sprite": "pictures/card.png"}, {"type": "Tally"},
         {"type": "AnimatorExpandableListElement", "anim": "/Canvas/List/Open:Animator",
          "AnimatorBoolAlias": "highlight", "startExpanded": true,
          "onSelected": [{"target": "/Canvas/List/Open:Tally", "method": "Selected"}],
          "onDeselected": [{"target": "/Canvas/List/Open:Tally", "method": "Deselected"}]},
         {"type": "Animator", "controller": "animations/Highlight.json"}]}]}]}]})";

TEST(AnimatorExpanding, TheBoolParameterFollowsTheSelectionAndEveryEventIsRaisedTwice) {
  scene::ComponentRegistry::instance().add<Tally>();
  UiFixture ui;
  installAnimation(ui.f.engine());
  const engine::Fault fault = testing_support::loadText(ui.f, kCards, "cards.json");
  ASSERT_FALSE(fault) << fault.message();
  SceneObject* card = ui.f.scene().find("Canvas/List/Card");
  SceneObject* open = ui.f.scene().find("Canvas/List/Open");
  auto tally = [](SceneObject* o) {
    return std::pair{o->getComponent<Tally>()->selected, o->getComponent<Tally>()->deselected};
  };
  // Starting raises the event that fits the initial state, once: the contracted card counts a
  // deselection, the expanded one a selection.
  EXPECT_EQ(tally(card), (std::pair{0, 1}));
  EXPECT_EQ(tally(open), (std::pair{1, 0}));
  EXPECT_FALSE(card->getComponent<Animator>()->getBool("highlight"));
  // Open lists its Animator after the element and Card before it, so the parameter has to be right
  // in either order.
  EXPECT_TRUE(open->getComponent<Animator>()->getBool("highlight"));

  ui.events().setSelectedGameObject(card);
  // One selection adds two to the count, from 0 to 2; the deselection below likewise goes from 1
  // to 3.
  EXPECT_EQ(tally(card), (std::pair{2, 1}));
  EXPECT_TRUE(card->getComponent<Animator>()->getBool("highlight"));
  EXPECT_EQ(card->getComponent<LayoutElement>(), nullptr) << "no layout element needed";
  ui.frames(30);
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.2f) << "the animation ran";

  ui.events().setSelectedGameObject(open);
  EXPECT_EQ(tally(card), (std::pair{2, 3}));
  EXPECT_FALSE(card->getComponent<Animator>()->getBool("highlight"));
  EXPECT_FALSE(ui.f.log().contains("no animator"));
}

TEST(FocusHolding, AButtonInsideAnElementKeepsTheSelectionWhileTheElementCountsAsSelected) {
  UiFixture ui;
  ListController* list = nullptr;
  SceneObject *row = nullptr, *button = nullptr, *other = nullptr;
  ui.load([&](Scene&) {
    SceneObject& o = ui.box("List", nullptr, {100, 100, 300, 200});
    list = &o.addComponent<ListController>();
    // Looping over the addresses of the two pointers fills the outer variables in place. The other
    // element is made first, which gives it index 0 and the row index 1.
    for (SceneObject** made : {&other, &row}) {
      *made = &ui.image(made == &row ? "Row" : "Other", &o, {0, made == &row ? 0.0f : 100.0f, 300, 100}).object();
      (*made)->addComponent<LayoutElement>();
      setSceneFields((*made)->addComponent<ExpandableListElement>(), kSizes);
    }
    button = &ui.image("Button", row, {200, 25, 80, 50}).object();
    button->addComponent<Button>();
    button->addComponent<ListElementFocusHolder>();
  });
  // The button spans 300 to 380 across and 125 to 175 up on the screen, so this is its centre.
  ui.click({340, 150});
  EXPECT_EQ(ui.events().currentSelectedGameObject(), button);
  EXPECT_EQ(list->CurrentlySelected(), row->getComponent<ListElement>());
  EXPECT_EQ(list->index(), 1);
  EXPECT_EQ(minimumSize(*row), kExpanded);
  EXPECT_TRUE(ui.f.log().contains("Attempting to select Row while already selecting an object."));

  // The row contracts although the event system's selection was the button inside it and not the
  // row.
  ui.events().setSelectedGameObject(other);
  EXPECT_EQ(minimumSize(*row), kContracted);
  EXPECT_EQ(minimumSize(*other), kExpanded);
  EXPECT_EQ(list->index(), 0);
}

}  // namespace
