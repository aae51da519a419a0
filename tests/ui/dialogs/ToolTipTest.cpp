/*
 * Checks tooltip panels that are registered by name with ToolTipManager and shown at a target's
 * place. Some tests use the template scene, where moving the mouse over a ToolTipTarget asks the
 * manager to show the shared panel "Info" and moving away hides it. Others build small scenes in
 * code and call showToolTip and hideToolTip themselves, which lets them set the point, pivot and
 * screen edge exactly. They cover registration, texts, placement near the canvas edges, the tail,
 * and what is logged when a part is absent.
 */
#include "ui/dialogs/ToolTipManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/dialogs/DialogsFixture.h"
#include "ui/dialogs/AnimatorToolTip.h"
#include "ui/dialogs/ToolTip.h"
#include "ui/dialogs/ToolTipTarget.h"
#include "ui/foundation/KeepOnCanvas.h"

namespace DeziDUzadu::dialogs_test {
namespace {

using engine::ui::CanvasGroup;
using engine::ui::Sprite;
using engine::ui::Text;

class ToolTipTest : public DialogsFixture {
 protected:
  void SetUp() override { loadTemplates(); }
  ToolTipManager& manager() { return ToolTipManager::instance(); }
  SceneObject& panel() { return find("Canvas/ToolTip"); }
  bool panelShown() { return panel().getComponent<engine::Animator>()->getBool("show"); }
  std::string label(const char* name) { return panel().findChild(name)->getComponent<Text>()->text(); }
  Sprite picture() { return panel().findChild("Icon")->getComponent<engine::ui::Image>()->sprite(); }
  // World position of the target's own anchor child, comparable with the panel's position although
  // the two have different parents.
  engine::Vec3 anchorOf(const char* target) {
    return find(std::string("Canvas/Shop/") + target + "/TipAnchor").transform().position();
  }
  // A screen with a small spot to point at and a 400 × 100 panel named Edge, of type T, to which
  // `fit` adds its parts while the scene is built.
  template <class T>
  T& edgeOfTheScreen(const std::function<void(T&)>& fit) {
    T* tip = nullptr;
    f.load([&](Scene& s) {
      SceneObject& canvas = s.createObject("Canvas");
      canvas.makeRect();
      canvas.addComponent<engine::ui::Canvas>();
      spot = &s.createObject("Spot", &canvas);
      spot->makeRect().setSizeDelta({10, 10});
      SceneObject& o = s.createObject("Tip", &canvas);
      o.makeRect().setSizeDelta({400, 100});
      o.addComponent<CanvasGroup>();
      tip = &o.addComponent<T>();
      // Set after addComponent but while the scene is still being built, which is early enough for
      // the panel to register under this name.
      tip->toolTipName = "Edge";
      fit(*tip);
    });
    // The canvas gets its size during a frame, and placing the panel against the screen edges
    // depends on that size.
    f.frame(dt);
    return *tip;
  }

  // Null until edgeOfTheScreen builds its scene. The plain panel's test declares a local of the
  // same name instead.
  SceneObject* spot = nullptr;
};

TEST_F(ToolTipTest, TwoTargetsShareOnePanelWithTheirOwnTextsAndPlaces) {
  EXPECT_EQ(manager().getToolTip("Info"), panel().getComponent<ToolTip>());
  EXPECT_FALSE(panelShown());

  moveTo(middleOf(find("Canvas/Shop/Potion")));
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(label("Message"), "Restores all health.");
  EXPECT_EQ(label("Header"), "Potion");
  EXPECT_EQ(picture(), Sprite::load("pictures/potion.png"));
  EXPECT_EQ(panel().transform().position(), anchorOf("Potion"));
  EXPECT_EQ(panel().rectTransform()->pivot(), (Vec2{0, 0}));

  moveTo(middleOf(find("Canvas/Shop/Shield")));
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(label("Message"), "Blocks one hit.");
  EXPECT_EQ(label("Header"), "") << "an empty header clears the header";
  EXPECT_EQ(picture(), Sprite::load("pictures/potion.png")) << "no picture keeps the last one";
  EXPECT_EQ(panel().transform().position(), anchorOf("Shield"));

  // A point outside both targets, so the pointer leaves Shield without entering another one.
  moveTo({5, 5});
  EXPECT_FALSE(panelShown());
  f.frames(4, dt);
  EXPECT_EQ(panel().getComponent<CanvasGroup>()->alpha(), 0.0f) << "faded out";
  EXPECT_TRUE(f.log().lines().empty()) << f.log().lines().front();
}

TEST_F(ToolTipTest, LeavingATargetHidesThePanelByNameWhoeverShowedItLast) {
  moveTo(middleOf(find("Canvas/Shop/Potion")));
  moveTo(middleOf(find("Canvas/Shop/Shield")));
  engine::ui::PointerEventData pointer;
  // Potion's exit is delivered by hand while the pointer is over Shield. Both targets name the
  // same panel, and hiding goes by that name, so the panel Shield is showing disappears.
  find("Canvas/Shop/Potion").getComponent<ToolTipTarget>()->onPointerExit(pointer);
  EXPECT_FALSE(panelShown());
}

TEST_F(ToolTipTest, UnknownOrDestroyedPanelsAreAbsentAndNothingIsLogged) {
  auto& target = *find("Canvas/Shop/Potion").getComponent<ToolTipTarget>();
  // Changing the name after loading is enough, because the target uses its current name when the
  // pointer enters.
  target.ToolTipName = "Nope";
  moveTo(middleOf(target.object()));
  moveTo({5, 5});
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(label("Message"), "");
  EXPECT_EQ(manager().getToolTip("info"), nullptr);

  f.scene().destroy(panel());
  f.frame(dt);
  EXPECT_EQ(manager().getToolTip("Info"), nullptr);
  // With the panel destroyed its name is unknown again, and showing or hiding an unknown name does
  // nothing and logs nothing.
  manager().showToolTip("Info", *find("Canvas").rectTransform(), "gone", "gone", {});
  manager().hideToolTip("Info");
  EXPECT_TRUE(f.log().lines().empty()) << f.log().lines().front();
}

TEST_F(ToolTipTest, ASecondPanelWithATakenNameIsLoggedAndNeverShown) {
  f.load([&](Scene& s) {
    // Both panels claim "Info". The one created first keeps the name, and the second is refused
    // with a log line.
    for (const char* name : {"First", "Second"}) {
      SceneObject& panel = s.createObject(name);
      panel.makeRect();
      panel.addComponent<CanvasGroup>();
      panel.addComponent<ToolTip>().toolTipName = "Info";
    }
  });
  EXPECT_EQ(f.log().lines(), std::vector<std::string>{"There is already a ToolTip with name Info"});
  EXPECT_EQ(&manager().getToolTip("Info")->object(), f.scene().find("First"));
  EXPECT_EQ(&manager().object(), f.scene().find("ToolTipManager")) << "made on first access, and enough";
}

TEST_F(ToolTipTest, APlainPanelShowsAndHidesByItsCanvasGroupAlphaAlone) {
  ToolTip* plain = nullptr;
  SceneObject* spot = nullptr;
  f.load([&](Scene& s) {
    spot = &s.createObject("Spot");
    auto& rect = spot->makeRect();
    // An off-centre pivot, because the panel must take over the pivot of its place as well as the
    // position.
    rect.setPivot({1, 0.5f});
    rect.setAnchoredPosition({300, 200});
    SceneObject& o = s.createObject("Tip");
    o.makeRect();
    auto& group = o.addComponent<CanvasGroup>();
    group.setAlpha(0);
    group.setBlocksRaycasts(false);
    plain = &o.addComponent<ToolTip>();
    plain->toolTipName = "Plain";
  });
  manager().showToolTip("Plain", *spot->rectTransform(), "message", std::nullopt, {});
  auto& group = *plain->getComponent<CanvasGroup>();
  // No frame has run since the call: without an animator the alpha changes at once.
  EXPECT_EQ(group.alpha(), 1.0f);
  EXPECT_EQ(plain->transform().position(), spot->transform().position());
  EXPECT_EQ(plain->rectTransform()->pivot(), (Vec2{1, 0.5f}));
  manager().hideToolTip("Plain");
  EXPECT_EQ(group.alpha(), 0.0f);
  EXPECT_FALSE(group.blocksRaycasts());
  EXPECT_TRUE(group.interactable());
  // The panel has no text, header or picture parts. The missing message label is reported, while
  // the absent header and empty picture are not.
  EXPECT_EQ(f.log().lines(), std::vector<std::string>{"ToolTip 'Plain' on 'Tip': no toolTipText"});
}

// The canvas is the 1080 x 1920 screen; the panel is 400 x 100 and opens up and to the right of
// its target's point (pivot 0.1, 0) unless that leaves the screen.
TEST_F(ToolTipTest, APanelOpensOnTheOtherSideOfItsPointWhereItWouldLeaveTheCanvasThenMovesInside) {
  struct Case {
    Vec2 point;
    Vec2 pivot;  // the panel's pivot once shown
    engine::Rect shown;
  };
  // The left edge is point.x - pivot.x * 400. At 1000 the panel would span 960 to 1360, past 1080,
  // so the pivot flips to 0.9 and it starts at 640. At 1060 the flipped panel spans 700 to 1100
  // and is moved 20 left, to 680. At 20 it would start at -20, or at -340 if flipped, so it keeps
  // its pivot and is moved to 0.
  const Case cases[] = {
      {{500, 900}, {0.1f, 0}, {460, 900, 400, 100}},   // room on every side
      {{1000, 900}, {0.9f, 0}, {640, 900, 400, 100}},  // past the right edge: opens leftwards
      {{500, 1880}, {0.1f, 1}, {460, 1780, 400, 100}}, // past the top: opens downwards
      {{1060, 1900}, {0.9f, 1}, {680, 1800, 400, 100}},  // the corner: both, then moved in
      {{520, 50}, {0.1f, 0}, {480, 50, 400, 100}},
      {{20, 900}, {0.1f, 0}, {0, 900, 400, 100}},  // a flip helps neither side: moved inside
  };
  ToolTip* tip = &edgeOfTheScreen<AnimatorToolTip>([](ToolTip&) {});
  for (const Case& c : cases) {
    spot->rectTransform()->setPivot({0.1f, 0});
    spot->transform().setPosition({c.point.x, c.point.y, 0});
    tip->object().transform().setLocalScale({0.9f, 0.9f, 1});  // growing in: measured at full size all the same
    manager().showToolTip("Edge", *spot->rectTransform(), "message", std::nullopt, {});
    EXPECT_EQ(tip->rectTransform()->pivot(), c.pivot) << c.point.x << ", " << c.point.y;
    // The area stays 400 x 100 although the 0.9 scale would draw it as 360 x 90; measuring the
    // scaled size would misjudge the edges.
    EXPECT_EQ(fullSizeArea(*tip->rectTransform()), c.shown) << c.point.x << ", " << c.point.y;
  }
}

TEST_F(ToolTipTest, ItsTailStaysUnderTheTargetsPointWhicheverWayThePanelOpens) {
  struct Case {
    Vec2 point;
    float along;  // where the tail stands along the panel's edge, from its left end
    bool onTop;   // the panel opens below the point, its tail on its upper edge
  };
  // The tail's x is the panel's left edge plus along * 400. In the first case that is 460 + 40 =
  // 500, the point itself. In the last it is 680 + 360 = 1040, 20 short of the point at 1060,
  // because the panel was moved in by 20.
  const Case cases[] = {
      {{500, 900}, 0.1f, false},
      {{1000, 900}, 0.9f, false},   // opened leftwards: the tail at the right
      {{500, 1880}, 0.1f, true},    // opened downwards: the tail turned up
      {{1060, 1900}, 0.9f, true},   // moved in: the tail as near the point as the corner allows
  };
  engine::RectTransform* tail = nullptr;
  ToolTip* tip = &edgeOfTheScreen<ToolTip>([&](ToolTip& panel) {
    tail = &panel.object().scene().createObject("Tail", &panel.object()).makeRect();
    tail->setSizeDelta({40, 30});
    // The pivot is the middle of the tail's top edge, so its position is the end that reaches 6
    // into the panel: y 906 for a panel whose lower edge is at 900, and 1874 when the panel hangs
    // below 1880.
    tail->setPivot({0.5f, 1});
    tail->setAnchoredPosition({0, 6});
    panel.toolTipTail = tail;
  });
  for (const Case& c : cases) {
    spot->rectTransform()->setPivot({0.1f, 0});
    spot->transform().setPosition({c.point.x, c.point.y, 0});
    manager().showToolTip("Edge", *spot->rectTransform(), "message", std::nullopt, {});
    const engine::Rect panel = fullSizeArea(*tip->rectTransform());
    const engine::Vec3 at = tail->position();
    EXPECT_NEAR(at.x, panel.x + c.along * panel.width, 0.01) << c.point.x << ", " << c.point.y;
    EXPECT_NEAR(at.y, c.onTop ? panel.yMax() - 6 : panel.y + 6, 0.01) << "reaching 6 into the panel";
    EXPECT_EQ(tail->localScale().y < 0, c.onTop) << "turned to point up";
  }
}

TEST_F(ToolTipTest, AnInactivePanelRegistersWhenItIsFirstActivated) {
  SceneObject* tip = nullptr;
  f.load([&](Scene& s) {
    tip = &s.createObject("Tip");
    // Deactivated before the component is added, so the panel has no active moment in which to
    // register; otherwise the lookup below would already find it.
    tip->setActive(false);
    tip->addComponent<AnimatorToolTip>().toolTipName = "Late";
  });
  EXPECT_EQ(manager().getToolTip("Late"), nullptr);
  tip->setActive(true);
  EXPECT_EQ(manager().getToolTip("Late"), tip->getComponent<ToolTip>());
}

TEST_F(ToolTipTest, ATargetWithoutAPlaceIsLoggedAndShowsNothing) {
  auto& target = *find("Canvas/Shop/Potion").getComponent<ToolTipTarget>();
  // The panel name is still valid here, but there is nowhere to put the panel. Unlike an unknown
  // name, which passes silently, this is logged.
  target.tooltipPosition = nullptr;
  moveTo(middleOf(target.object()));
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(f.log().lines(), std::vector<std::string>{"ToolTipTarget on 'Potion': no tooltipPosition to show Info at"});
}

}  // namespace
}  // namespace DeziDUzadu::dialogs_test
