/*
 * Checks how a list records the selected element, numbers its elements, moves by the arrow keys
 * and rebuilds itself. The fixture makes a column of children from a string and keeps the objects
 * and their event counters by child position, while a derived list counts the announcements that
 * reach it. Selections come from clicks, keys or the event system, and the expected counts differ
 * by route. The last test loads a list from scene text and checks that its elements' events reach
 * another object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/SceneTextFixture.h"
#include "tests/ui/lists/ListsFixture.h"
#include "ui/lists/ListController.h"
#include "ui/lists/ListElement.h"

using namespace lists_test;
using DeziDUzadu::ListController;
using DeziDUzadu::ListElement;

namespace {

// A list that counts the announcements it receives and shows what it holds.
struct RecordingList : ListController {
  int announcements = 0;
  // Counts first and then passes the call on; without the base call the list would not record the
  // element.
  void elementSelected(ListElement& elem) override {
    ++announcements;
    ListController::elementSelected(elem);
  }
  std::vector<ListElement*> held() const {
    std::vector<ListElement*> out;
    for (const auto& e : elements) out.push_back(e.get());
    return out;
  }
};

// A column of 100 × 50 children under "List"; 'E' marks an element, 'P' a plain picture.
class Lists : public ::testing::Test {
 protected:
  void load(const std::string& kinds = "EEE") {
    ui.load([&](Scene&) {
      SceneObject& list = ui.box("List", nullptr, {100, 100, 100, 50 * static_cast<float>(kinds.size())});
      this->list = &list.addComponent<RecordingList>();
      for (std::size_t i = 0; i < kinds.size(); ++i) {
        // y grows upwards, so the first child gets the highest place: with three children the
        // values are 100, 50 and 0.
        float top = 50.0f * static_cast<float>(kinds.size() - 1 - i);
        SceneObject& child = ui.image(std::string(1, static_cast<char>('A' + i)), &list, {0, top, 100, 50}).object();
        children.push_back(&child);
        if (kinds[i] == 'E') {
          ListElement& element = child.addComponent<ListElement>();
          // A Count hands its own address to the event's listener, so it must not move when the
          // vectors grow; the pointers keep it in place.
          selected.push_back(std::make_unique<Count>(element.onSelected));
          deselected.push_back(std::make_unique<Count>(element.onDeselected));
        } else {
          // Null entries keep the counters lined up with children, so a plain picture has no
          // counter to read.
          selected.push_back(nullptr);
          deselected.push_back(nullptr);
        }
      }
    });
  }
  ListElement* element(int i) const { return children[i]->getComponent<ListElement>(); }
  // position() is the lower left corner here, so half of 100 × 50 is added: child 1 of three
  // stands at (100, 150) and its centre is (150, 175).
  Vec2 centreOf(int i) const { return children[i]->rectTransform()->position().xy() + Vec2{50, 25}; }
  SceneObject* selection() { return ui.events().currentSelectedGameObject(); }

  UiFixture ui;
  RecordingList* list = nullptr;
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Count>> selected, deselected;
};

TEST_F(Lists, AClickSelectsAnElementAndAnnouncesItTwiceUnlessItIsSelectedAlready) {
  load();
  ui.click(centreOf(1));
  EXPECT_EQ(list->CurrentlySelected(), element(1));
  EXPECT_EQ(list->index(), 1);
  EXPECT_EQ(selection(), children[1]);
  EXPECT_EQ(list->announcements, 2) << "once by the click, once by taking the selection";
  EXPECT_EQ(selected[1]->times, 2);

  ui.click(centreOf(1));
  // The element already has the selection, so only the click announces it: 2 becomes 3.
  EXPECT_EQ(list->announcements, 3);
  EXPECT_EQ(selected[1]->times, 3);
  EXPECT_EQ(deselected[1]->times, 0);

  ui.click(centreOf(0));
  EXPECT_EQ(list->index(), 0);
  EXPECT_EQ(deselected[1]->times, 1);
}

TEST_F(Lists, TheEventSystemsSelectionAnnouncesOnceAndIsRememberedAfterTheFocusLeaves) {
  load();
  ui.box("Outside", nullptr, {600, 600, 10, 10});
  ui.events().setSelectedGameObject(children[2]);
  EXPECT_EQ(list->CurrentlySelected(), element(2));
  EXPECT_EQ(list->index(), 2);
  EXPECT_EQ(list->announcements, 1);
  EXPECT_EQ(selected[2]->times, 1);

  // Moves the focus to an object that is no child of the list. The element hears of its
  // deselection, but the list keeps its last record.
  ui.events().setSelectedGameObject(ui.f.scene().find("Canvas/Outside"));
  EXPECT_EQ(deselected[2]->times, 1);
  EXPECT_EQ(list->CurrentlySelected(), element(2)) << "losing the selection does not clear it";
  EXPECT_EQ(list->index(), 2);
}

TEST_F(Lists, ArrowKeysMoveToTheNeighbouringChildWithoutWrappingAround) {
  load();
  struct Case {
    int from;
    KeyCode key;
    int to;
  };
  // The first four cases press against an end and stay there; the others move one child back with
  // up or left and one on with down or right.
  const Case cases[] = {{0, KeyCode::UpArrow, 0},    {0, KeyCode::LeftArrow, 0}, {2, KeyCode::DownArrow, 2},
                        {2, KeyCode::RightArrow, 2}, {0, KeyCode::DownArrow, 1}, {1, KeyCode::RightArrow, 2},
                        {2, KeyCode::UpArrow, 1},    {1, KeyCode::LeftArrow, 0}};
  for (const Case& c : cases) {
    ui.events().setSelectedGameObject(children[c.from]);
    ui.tap(c.key);
    EXPECT_EQ(selection(), children[c.to]) << "from " << c.from << " with key " << static_cast<int>(c.key);
    EXPECT_EQ(list->index(), c.to);
  }
}

TEST_F(Lists, AChildWithoutAnElementTakesTheSelectionButAnnouncesNothing) {
  load("EPE");
  EXPECT_EQ(list->held(), (std::vector<ListElement*>{element(0), element(2)}));
  ui.events().setSelectedGameObject(children[0]);
  // The keys walk through the children and not the elements, so the picture gets the selection
  // while the list still records element 0.
  ui.tap(KeyCode::DownArrow);
  EXPECT_EQ(selection(), children[1]);
  EXPECT_EQ(list->CurrentlySelected(), element(0));
  EXPECT_EQ(list->announcements, 1);
  ui.events().setSelectedGameObject(children[2]);
  // The index counts elements only: the third child is the second element.
  EXPECT_EQ(list->index(), 1);
}

TEST_F(Lists, NothingIsSelectedAtFirstAndADestroyedSelectionReadsAsNone) {
  load();
  EXPECT_EQ(list->CurrentlySelected(), nullptr);
  EXPECT_EQ(list->index(), -1);
  EXPECT_EQ(list->CurrentlySelectedComponent<Image>(), nullptr);

  ui.events().setSelectedGameObject(children[1]);
  EXPECT_EQ(list->CurrentlySelectedComponent<Image>(), children[1]->getComponent<Image>());
  EXPECT_EQ(list->CurrentlySelectedComponent<Canvas>(), nullptr);

  // Afterwards the list has to answer just as it did before any selection, and not with the
  // destroyed element.
  ui.f.scene().destroy(*children[1]);
  ui.frame();
  EXPECT_EQ(list->CurrentlySelected(), nullptr);
  EXPECT_EQ(list->index(), -1);
  EXPECT_EQ(list->CurrentlySelectedComponent<Image>(), nullptr);
}

TEST_F(Lists, BuildingAgainLeavesNoDuplicatesAndTakesInNewChildrenActiveOrNot) {
  load();
  // Loading has already built the list, so these are the second and third builds over the same
  // children.
  list->buildList();
  list->buildList();
  EXPECT_EQ(list->held(), (std::vector<ListElement*>{element(0), element(1), element(2)}));

  SceneObject& late = ui.image("Late", &list->object(), {0, -50, 100, 50}).object();
  ListElement& lateElement = late.addComponent<ListElement>();
  late.setActive(false);
  EXPECT_EQ(list->held().size(), 3u) << "new children wait for the next build";
  list->buildList();
  EXPECT_EQ(list->held(), (std::vector<ListElement*>{element(0), element(1), element(2), &lateElement}));
}

TEST_F(Lists, ElementsOfAnotherListAreRecordedButHaveNoIndex) {
  load();
  SceneObject& stray = ui.image("Stray", nullptr, {600, 600, 50, 50}).object();
  ListElement& strayElement = stray.addComponent<ListElement>();
  // Announces an element that the list does not hold. It is recorded all the same, so an index of
  // -1 can mean a foreign element as well as no selection.
  list->elementSelected(strayElement);
  EXPECT_EQ(list->CurrentlySelected(), &strayElement);
  EXPECT_EQ(list->index(), -1);
}

TEST(ListScenes, ScenesPlaceListsAndTheirElementsEvents) {
  UiFixture ui;
  const engine::Fault fault = testing_support::loadText(ui.f, R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "List", "rect": {}, "components": [{"type": "ListController"}], "children": [
          {"name": "First", "rect": {}, "components": [{"type": "Image"}, {"type": "ListElement"}]},
          {"name": "Second", "rect": {}, "components": [{"type": "Image"}, {"type": "ListElement",
             "onSelected": [{"target": "/Marker", "method": "SetActive", "argument": true}],
             "onDeselected": [{"target": "/Marker", "method": "SetActive", "argument": false}]}]}]}]},
      {"name": "Marker", "active": false}]})",
                                                        "list.json");
  ASSERT_FALSE(fault) << fault.message();
  auto* list = ui.f.scene().find("Canvas/List")->getComponent<ListController>();
  SceneObject* marker = ui.f.scene().find("Marker");
  ui.events().setSelectedGameObject(ui.f.scene().find("Canvas/List/Second"));
  EXPECT_EQ(list->index(), 1);
  // The marker starts inactive, so this shows that the argument true arrived. First has no events
  // of its own, so the marker goes off again through Second's onDeselected.
  EXPECT_TRUE(marker->activeSelf());
  ui.events().setSelectedGameObject(ui.f.scene().find("Canvas/List/First"));
  EXPECT_EQ(list->index(), 0);
  EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
