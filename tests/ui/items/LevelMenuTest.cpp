// The level selection menu: entries bound to levels, their requests up the hierarchy, entries
// added from a template, and free-standing level buttons, all placed from a scene file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/SceneTextFixture.h"
#include "tests/support/UiFixture.h"
#include "ui/foundation/ILevelChangeRequest.h"
#include "ui/items/LevelChangeButton.h"
#include "ui/items/LevelItemMenu.h"
#include "ui/items/LevelMenuHelper.h"

namespace items_test {
namespace {

using namespace ui_test;
using namespace DeziDUzadu;
using Requests = std::vector<std::string>;

// Notes each request it receives, as "index 2" or "name Forest".
struct LevelRecorder : Component, ILevelChangeRequest {
  // Kept in order of arrival. The prefix tells which overload was called, so a test can tell a
  // request by index from one by name.
  Requests requests;
  void changeLevelTo(int levelID) override { requests.push_back("index " + std::to_string(levelID)); }
  void changeLevelTo(std::string levelName) override { requests.push_back("name " + levelName); }
};

// Cave leaves out NumberText, so it is the entry without a number label. Back has both a name and
// an index while Next has only an index, which gives the two cases of a level button. Entry and
// Picture are templates, found under "$"; only Entry carries a LevelItem.
constexpr const char* kLevels = R"({
  "templates": [
    {"name": "Entry", "rect": {"sizeDelta": [300, 80]}, "components": [
       {"type": "Image"}, {"type": "Button"},
       {"type": "LevelItem", "button": "$Entry:Button", "LevelNameText": "$Entry/Name:Text",
        "NumberText": "$Entry/Number:Text"}],
     "children": [
       {"name": "Name", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Text", "fontSize": 32}]},
       {"name": "Number", "rect": {"sizeDelta": [60, 60]}, "components": [{"type": "Text", "fontSize": 24}]}]},
    {"name": "Picture", "rect": {}, "components": [{"type": "Image"}]}],
  "objects": [
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
      {"name": "Levels", "rect": {"sizeDelta": [400, 600]}, "components": [{"type": "LevelItemMenu"}], "children": [
        {"name": "Cave", "rect": {"anchoredPosition": [0, 200], "sizeDelta": [300, 80]}, "components": [
           {"type": "Image"}, {"type": "Button"},
           {"type": "LevelItem", "levelname": "Cave", "levelID": 4, "button": "/Canvas/Levels/Cave:Button",
            "LevelNameText": "/Canvas/Levels/Cave/Name:Text"}],
         "children": [{"name": "Name", "rect": {}, "components": [{"type": "Text", "text": "Cave"}]}]}]},
      {"name": "Back", "rect": {"anchoredPosition": [0, -700]}, "components": [
         {"type": "Image"}, {"type": "Button"}, {"type": "LevelChangeButton", "levelname": "Menu", "levelID": 3}]},
      {"name": "Next", "rect": {"anchoredPosition": [300, -700]}, "components": [
         {"type": "Image"}, {"type": "Button"}, {"type": "LevelChangeButton", "levelID": 2}]},
      {"name": "Helper", "components": [
         {"type": "LevelMenuHelper", "scenes": ["Forest", "Desert"], "levelItemTemplate": "$Entry"}]}]}]})";

// Loads the scene anew for each test, with no receiver in it: tests add LevelRecorder components
// where they want requests to arrive.
class LevelMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const engine::Fault fault = testing_support::loadText(ui.f, kLevels, "levels.json");
    // A fatal failure here keeps the test body from running, so tests don't meet a null menu or
    // entry after a failed load.
    ASSERT_FALSE(fault) << fault.message();
    ui.frame();
    menu = find("Levels").getComponent<LevelItemMenu>();
    entry = ui.f.scene().find("$Entry");
  }
  SceneObject& canvas() { return *ui.f.scene().find("Canvas"); }
  // Throws instead of returning null, so a wrong path fails with its name. Paths use current
  // object names: once Cave is bound to "Lake" it is found at Levels/Lake.
  SceneObject& find(const std::string& path) {
    if (SceneObject* o = ui.f.scene().find("Canvas/" + path)) return *o;
    throw std::invalid_argument("no object at Canvas/" + path);
  }
  // Invokes the button's event directly, without pointer or hit test; the object must have a
  // Button. ui.click goes through the mouse instead.
  static void click(const SceneObject& button) { button.getComponent<Button>()->onClick.invoke(); }
  // Adds a copy of the template and finds it by its position among the children. With Cave as the
  // only child, an entry added last is child 1 and one added first is child 0.
  LevelItem& added(bool first) {
    EXPECT_TRUE(menu->addItem(entry, "ignored", first));
    const SceneObject& levels = menu->object();
    return *levels.child(first ? 0 : levels.childCount() - 1)->getComponent<LevelItem>();
  }

  // Owns the scene that menu and entry point into.
  UiFixture ui;
  LevelItemMenu* menu = nullptr;
  const SceneObject* entry = nullptr;
};

TEST_F(LevelMenuTest, AnEntryShowsItsLevelNumberedFromOneAndIsNamedAfterIt) {
  LevelItem& forest = added(false);
  forest.initializeLevelItem("Forest", 0);
  EXPECT_EQ(forest.object().name(), "Forest");
  EXPECT_EQ(forest.object().findChild("Name")->getComponent<Text>()->text(), "Forest");
  EXPECT_EQ(forest.object().findChild("Number")->getComponent<Text>()->text(), "1");

  // The receiver is added after the entry was bound and still gets the request, so the search
  // upwards must happen at the click, not at the binding.
  auto& changer = find("Levels").addComponent<LevelRecorder>();
  click(forest.object());
  EXPECT_EQ(changer.requests, (Requests{"index 0"}));

  // The label shows the index plus one. For the largest int that is 2147483648, which no longer
  // fits in an int, so the sum must be made in a wider type.
  forest.initializeLevelItem("Summit", 2147483647);
  EXPECT_EQ(forest.object().findChild("Number")->getComponent<Text>()->text(), "2147483648");
}

// Binding again replaces the level from the file: the click sends index 6, not 4, and sends it
// once.
TEST_F(LevelMenuTest, AnEntryWithoutNumberLabelShowsOnlyItsName) {
  LevelItem& cave = *menu->getItem("Cave");
  cave.initializeLevelItem("Lake", 6);
  EXPECT_EQ(find("Levels/Lake/Name").getComponent<Text>()->text(), "Lake");
  auto& changer = canvas().addComponent<LevelRecorder>();
  click(find("Levels/Lake"));
  EXPECT_EQ(changer.requests, (Requests{"index 6"}));
}

// The search stops at the first object above that has an enabled receiver, and all enabled
// receivers on that object are asked. Here Levels hides the canvas until both of its recorders are
// disabled.
TEST_F(LevelMenuTest, AClickAsksOnlyTheNearestReceiverAboveByIndex) {
  auto& far = canvas().addComponent<LevelRecorder>();
  auto& near = find("Levels").addComponent<LevelRecorder>();
  auto& alsoNear = find("Levels").addComponent<LevelRecorder>();
  const Vec2 cave = find("Levels/Cave").transform().position().xy();
  // A real click through the pointer, which shows that the entry can be hit; the later one calls
  // the event directly.
  ui.click(cave);
  EXPECT_EQ(near.requests, (Requests{"index 4"})) << "the index, whatever the entry's name";
  EXPECT_EQ(alsoNear.requests, (Requests{"index 4"})) << "every receiver on the nearest object";
  EXPECT_EQ(far.requests, Requests{});

  near.setEnabled(false);
  alsoNear.setEnabled(false);
  click(find("Levels/Cave"));
  EXPECT_EQ(far.requests, (Requests{"index 4"})) << "disabled receivers are passed by";
}

// Back has the name "Menu" and index 3, and the name wins; Next has no name, so its index 2 is
// sent. Menu entries differ: Cave has a name too but asks by index.
TEST_F(LevelMenuTest, ALevelButtonAsksByNameWhenItHasOneElseByIndex) {
  auto& changer = canvas().addComponent<LevelRecorder>();
  click(find("Back"));
  click(find("Next"));
  EXPECT_EQ(changer.requests, (Requests{"name Menu", "index 2"}));
}

// A request that nobody receives is dropped quietly: the scene stays the same and the button logs
// nothing.
TEST_F(LevelMenuTest, WithNoReceiverClicksChangeNothing) {
  click(find("Levels/Cave"));
  click(find("Back"));
  click(find("Next"));
  ui.frame();
  EXPECT_EQ(ui.f.scene().name(), "Test");
  EXPECT_FALSE(ui.f.log().contains("LevelChangeButton"));
}

TEST_F(LevelMenuTest, AddedEntriesGoFirstOrLastAndAreFiledUnderTheCopysName) {
  LevelItem& last = added(false);
  LevelItem& first = added(true);
  EXPECT_EQ(menu->object().child(0), &first.object());
  EXPECT_EQ(menu->object().child(1), &find("Levels/Cave"));
  EXPECT_EQ(menu->object().child(2), &last.object());
  EXPECT_NE(first.instanceId(), last.instanceId()) << "two copies of one template";
  // Items under one name come in the order they were added, not in child order: last was added
  // before first, though first is child 0.
  EXPECT_EQ(menu->getAllItems("Entry"), (std::vector<LevelItem*>{&last, &first}));
  EXPECT_FALSE(menu->itemExists("ignored"));

  // Binding renames the object but doesn't file it again, so the menu still knows both copies as
  // "Entry", and getItem returns the one added earliest.
  first.initializeLevelItem("Forest", 0);
  EXPECT_FALSE(menu->itemExists("Forest")) << "filed under its name when it was added";
  EXPECT_EQ(menu->getItem("Entry"), &last);
}

// Covers a template without a LevelItem and a null template. The child count shows that a refused
// template leaves no copy behind in the menu.
TEST_F(LevelMenuTest, ATemplateWithoutAnEntryAddsNothing) {
  const std::size_t before = menu->object().childCount();
  EXPECT_FALSE(menu->addItem(ui.f.scene().find("$Picture"), "Picture", false));
  EXPECT_FALSE(menu->addItem(nullptr, "None", true));
  EXPECT_EQ(menu->object().childCount(), before);
}

TEST_F(LevelMenuTest, TheHelperKeepsTheScenesSettings) {
  const auto& helper = *find("Helper").getComponent<LevelMenuHelper>();
  EXPECT_EQ(helper.scenes, (std::vector<std::string>{"Forest", "Desert"}));
  // The reference leads to the template object itself, not to a copy of it.
  EXPECT_EQ(helper.levelItemTemplate.get(), entry);
}

// The object has neither a Button nor a label, so each component must report its own lack. The
// frame lets the new components run before the log is read.
TEST_F(LevelMenuTest, MissingButtonsAreReported) {
  SceneObject& bare = ui.f.scene().createObject("Bare", &canvas());
  bare.addComponent<LevelItem>();
  bare.addComponent<LevelChangeButton>();
  ui.frame();
  EXPECT_TRUE(ui.f.log().contains("LevelItem on 'Bare' needs a button and a name label"));
  EXPECT_TRUE(ui.f.log().contains("LevelChangeButton on 'Bare' needs a button on its object"));
}

}  // namespace
}  // namespace items_test
