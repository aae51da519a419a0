// Layout groups, layout elements and content size fitters, and rebuilding only on change.
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// Counts how often the layout asks it for its sizes: a rebuild asks once per axis.
struct CountingElement : Component, ui::ILayoutElement {
  int rebuilds = 0;
  // Only the horizontal pass is counted, so one rebuild adds exactly one although both axes are
  // laid out.
  void calculateLayoutInputHorizontal() override { ++rebuilds; }
  // A negative size means the element has no say. This and the others below let the counter sit on
  // a group's object without changing the sizes the group works out.
  float minWidth() const override { return -1; }
  float preferredWidth() const override { return -1; }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return -1; }
  float preferredHeight() const override { return -1; }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }
};


// Makes a child whose height the layout decides. A size of -1 is left unset: C's minimum counts as
// 0, and a child without a flexible height takes no spare space.
LayoutElement& element(UiFixture& ui, const std::string& name, SceneObject* parent, float min, float preferred,
                       float flexible = -1) {
  auto& e = ui.box(name, parent, {0, 0, 10, 10}).addComponent<LayoutElement>();
  e.setMinHeight(min);
  e.setPreferredHeight(preferred);
  e.setFlexibleHeight(flexible);
  return e;
}

// A column of three children in a list 113 high, with 10 of padding at top and bottom and gaps of
// 4. Padding and gaps take 28, so the children's minimums of 20, 30 and 0 make 78 and their
// preferred heights of 40, 30 and 50 make 148. The tests start from a finished layout, since the
// set-up runs a frame.
class ColumnLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      SceneObject& list = ui.box("List", nullptr, {0, 0, 200, 113});
      group = &list.addComponent<VerticalLayoutGroup>();
      group->setPadding({5, 5, 10, 10});
      group->setSpacing(4);
      // With forced expansion off, B is the one child that takes spare height, through its
      // flexible value of 1.
      group->setChildForceExpandHeight(false);
      // The counter sits beside the group, so it is asked whenever this list is laid out.
      counter = &list.addComponent<CountingElement>();
      a = &element(ui, "A", &list, 20, 40);
      b = &element(ui, "B", &list, 30, 30, 1);
      c = &element(ui, "C", &list, -1, 50);
    });
    ui.frame();
  }
  UiFixture ui;
  VerticalLayoutGroup* group = nullptr;
  CountingElement* counter = nullptr;
  LayoutElement *a, *b, *c;
};

TEST_F(ColumnLayout, BetweenMinAndPreferredEveryChildGrowsByTheSameFraction) {
  // min total 78, preferred total 148: at 113 each child is halfway.
  EXPECT_EQ(onScreen(*a), (Rect{5, 113 - 10 - 30, 190, 30}));
  // The fraction is (113 - 78) / (148 - 78) = 0.5, which takes A from 20 to 30 and C from 0 to 25,
  // while B has nothing to grow by. B starts 44 below the top: 10 of padding, A's 30 and a gap of
  // 4.
  EXPECT_EQ(onScreen(*b), (Rect{5, 113 - 44 - 30, 190, 30}));
  EXPECT_EQ(onScreen(*c), (Rect{5, 113 - 78 - 25, 190, 25}));
  EXPECT_EQ(group->minHeight(), 78);
  EXPECT_EQ(group->preferredHeight(), 148);
}

TEST_F(ColumnLayout, SpaceBeyondPreferredGoesToFlexibleChildrenAndResizingRebuilds) {
  group->rectTransform()->setSizeDelta({200, 248});
  ui.frame();
  EXPECT_EQ(onScreen(*a).height, 40);
  // The list is 100 higher than its preferred 148, and all of it goes to B: 30 + 100. C then
  // starts at 10 + 40 + 4 + 130 + 4 = 188 below the top.
  EXPECT_EQ(onScreen(*b).height, 130);
  EXPECT_EQ(onScreen(*c), (Rect{5, 248 - 188 - 50, 190, 50}));
  group->setReverseArrangement(true);
  ui.frame();
  EXPECT_EQ(onScreen(*c).yMax(), 248 - 10) << "reversed: C on top";
}

TEST_F(ColumnLayout, ANothingChangedFrameDoesNotRebuildButEveryKindOfChangeDoes) {
  int rebuilds = counter->rebuilds;
  ui.frames(10);
  EXPECT_EQ(counter->rebuilds, rebuilds) << "nothing changed";
  // Makes one change and expects exactly one more rebuild in the next frame and none in the one
  // after. The captured count moves on with each call, so the changes build on each other and
  // their order matters: B is already inactive when C is destroyed.
  auto expectRebuild = [&](const char* what, auto change) {
    change();
    ui.frame();
    EXPECT_EQ(counter->rebuilds, ++rebuilds) << what;
    ui.frame();
    EXPECT_EQ(counter->rebuilds, rebuilds) << what << ": and only once";
  };
  expectRebuild("element field", [&] { a->setMinHeight(25); });
  expectRebuild("group field", [&] { group->setSpacing(6); });
  expectRebuild("child added", [&] { element(ui, "D", &group->object(), 10, 10); });
  expectRebuild("child deactivated", [&] { b->object().setActive(false); });
  // The change runs a frame of its own, in which the object goes away; the helper's frame then
  // lays the list out, and both together may add only one rebuild.
  expectRebuild("child destroyed", [&] {
    ui.f.scene().destroy(c->object());
    ui.frame();  // destruction happens at the end of the frame, after the layout
  });
  expectRebuild("group resized", [&] { group->rectTransform()->setSizeDelta({300, 113}); });
  expectRebuild("element ignored", [&] { a->setIgnoreLayout(true); });
}

TEST(ContentSizeFitter, FitsATextToItsPreferredSizeAndFollowsItsChanges) {
  UiFixture ui;
  Text* text = nullptr;
  ui.load([&](Scene&) {
    text = &ui.box("Label", nullptr, {0, 0, 10, 10}).addComponent<Text>();
    text->setFontSize(20);
    text->setText("hello");
    auto& fitter = text->object().addComponent<ContentSizeFitter>();
    fitter.setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  });
  ui.frame();
  EXPECT_EQ(text->rectTransform()->rect().size(), (Vec2{50, 24})) << "10 a character, 1.2 × the size a line";
  text->setText("hello\nworld!");
  ui.frame();
  // The longest line sets the width, "world!" with 6 characters, and two lines give 48.
  EXPECT_EQ(text->rectTransform()->rect().size(), (Vec2{60, 48}));
}

TEST(ContentSizeFitter, AWrappingTextRefitsItsHeightWhenItsWidthChanges) {
  UiFixture ui;
  Text* text = nullptr;
  ui.load([&](Scene&) {
    text = &ui.box("Label", nullptr, {0, 0, 100, 10}).addComponent<Text>();
    text->setFontSize(20);
    text->setText("one two three");
    text->object().addComponent<ContentSizeFitter>().setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  });
  ui.frame();
  EXPECT_EQ(text->rectTransform()->rect().height, 48) << "one two | three";
  // "one two" needs 70 units and no longer fits into 60, so each word gets its own line: 3 * 24 =
  // 72. The fitter leaves the width alone, as only its vertical fit is set.
  text->rectTransform()->setSizeDelta({60, 48});
  ui.frames(2);
  EXPECT_EQ(text->rectTransform()->rect().height, 72) << "one | two | three";
}

TEST(ContentSizeFitter, AGroupThatFitsItsChildrenGrowsWithThem) {
  UiFixture ui;
  SceneObject* row = nullptr;
  ui.load([&](Scene&) {
    row = &ui.box("Row", nullptr, {0, 0, 10, 50});
    auto& group = row->addComponent<HorizontalLayoutGroup>();
    group.setSpacing(10);
    group.setChildControlWidth(false);  // children keep their own widths
    row->addComponent<ContentSizeFitter>().setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    ui.box("A", row, {0, 0, 30, 10});
    ui.box("B", row, {0, 0, 40, 10});
  });
  ui.frame();
  // The children's widths and one gap: 30 + 10 + 40. The third child adds a gap and 20, and so
  // stands at 90.
  EXPECT_EQ(row->rectTransform()->rect().width, 80);
  ui.box("C", row, {0, 0, 20, 10});
  ui.frame();
  EXPECT_EQ(row->rectTransform()->rect().width, 110);
  EXPECT_EQ(onScreen(row->child(2)->transform()).x, 90);
}

// Cells of 100 x 50 with gaps of 10 and 5, in a group 20 in from its sides and 10 from its top:
// as many columns as its width holds (at least one), or as many as fixed, the block centred, and
// a height that fits the rows, which a content size fitter gives the group.
TEST(GridLayoutGroup, TakesAsManyColumnsAsTheWidthHoldsOrAsFixed) {
  // A grid's width and constraint with the number of columns expected. The count matters for the
  // fixed constraints only; the flexible rows just pass 1.
  struct Case {
    const char* name;
    float width;
    GridLayoutGroup::Constraint constraint;
    int count;
    int columns;
  };
  using C = GridLayoutGroup::Constraint;
  // Two columns need 100 + 10 + 100 = 210 inside the padding of 40, so 250 holds them and 249 does
  // not. A width of 1000 has room for eight, but five children make only five columns. Two fixed
  // rows spread five children over three columns, the half rounded up.
  const Case cases[] = {
      {"one column narrow", 120, C::Flexible, 1, 1},    {"narrower than a cell", 60, C::Flexible, 1, 1},
      {"exactly two", 250, C::Flexible, 1, 2},          {"a hair short of two", 249, C::Flexible, 1, 1},
      {"five wide, five children", 1000, C::Flexible, 1, 5}, {"three fixed", 120, C::FixedColumnCount, 3, 3},
      {"two rows fixed", 1000, C::FixedRowCount, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture ui;
    GridLayoutGroup* grid = nullptr;
    ui.load([&](Scene&) {
      SceneObject& box = ui.box("Grid", nullptr, {0, 0, c.width, 10});
      grid = &box.addComponent<GridLayoutGroup>();
      grid->setPadding({20, 20, 10, 0});
      grid->setCellSize({100, 50});
      grid->setSpacing({10, 5});
      grid->setChildAlignment(TextAnchor::UpperCenter);
      grid->setConstraint(c.constraint);
      grid->setConstraintCount(c.count);
      box.addComponent<ContentSizeFitter>().setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
      for (int i = 0; i < 5; ++i) ui.box("Cell" + std::to_string(i), &box, {0, 0, 10, 10});
    });
    ui.frame();
    // Integer division rounded up: five cells in three columns give 7 / 3 = 2 rows.
    const int rows = (5 + c.columns - 1) / c.columns;
    const Rect group = onScreen(*grid);
    EXPECT_NEAR(group.height, 10 + rows * 50 + (rows - 1) * 5, 0.01f);
    // Half of the width left over goes to each side. It turns negative when the columns are wider
    // than the group: three fixed columns in 120 give 20 + (80 - 320) / 2 = -100, so the block
    // sticks out equally at both sides.
    const float blockLeft = 20 + (c.width - 40 - (c.columns * 100 + (c.columns - 1) * 10)) / 2;
    for (int i = 0; i < 5; ++i) {
      const Rect cell = onScreen(grid->object().child(i)->transform());
      EXPECT_NEAR(cell.width, 100, 0.01f);
      EXPECT_NEAR(cell.x, group.x + blockLeft + (i % c.columns) * 110, 0.01f) << "cell " << i;
      // Cells fill a row from the left before the next one below begins: with three columns, the
      // last cell is in column 1 of row 1, counting from 0.
      EXPECT_NEAR(cell.yMax(), group.yMax() - 10 - (i / c.columns) * 55, 0.01f) << "cell " << i;
    }
  }
}

}  // namespace
