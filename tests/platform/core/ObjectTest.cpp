/*
 * Tests scene objects through a running engine: weak references, copying of subtrees, hierarchy
 * order, transforms, anchored rectangles, upward event dispatch and scene reload. Pointer
 * describes its fields by hand so that instantiate can copy and remap them. The fixture loads an
 * empty scene before each test, and the tests then build what they need; destruction takes effect
 * only when a frame runs.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Hierarchy.h"
#include "platform/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct Pointer : Component {
  Ref<SceneObject> target;
  Ref<Pointer> peer;
  int value = 0;
};

// What the scene layer registers for a component: copy each field, then remap references.
void describePointer() {
  // The field list belongs to the component type and outlives a single test, so the check below
  // stops SetUp from adding the fields again each time.
  auto& t = componentType<Pointer>();
  if (!t.fields.empty()) return;
  // The copy function first carries over the reference as it is, still aimed at the source's
  // target. The second function then redirects it if that target was copied too.
  t.fields.push_back({"target", [](const Component& a, Component& b) {
                        static_cast<Pointer&>(b).target = static_cast<const Pointer&>(a).target;
                      },
                      [](Component& c, const ObjectRemap& r) { r.apply(static_cast<Pointer&>(c).target); }});
  t.fields.push_back({"peer", [](const Component& a, Component& b) {
                        static_cast<Pointer&>(b).peer = static_cast<const Pointer&>(a).peer;
                      },
                      [](Component& c, const ObjectRemap& r) { r.apply(static_cast<Pointer&>(c).peer); }});
  // A plain number holds no reference, so its remap function is null.
  t.fields.push_back({"value", [](const Component& a, Component& b) {
                        static_cast<Pointer&>(b).value = static_cast<const Pointer&>(a).value;
                      },
                      nullptr});
}

class Objects : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before any Pointer is copied, since copying depends on the registered fields.
    describePointer();
    f.load([](Scene&) {});
  }
  testing_support::EngineFixture f;
};

TEST_F(Objects, ReferencesReadEmptyOnceTheTargetIsDestroyedAndNeverSetReadsTheSame) {
  Ref<SceneObject> never;
  auto& o = f.scene().createObject("A");
  auto& p = o.addComponent<Pointer>();
  Ref<SceneObject> toObject(&o);
  Ref<Pointer> toComponent(&p);
  Ref<Component> asBase = toComponent;
  EXPECT_FALSE(never);
  EXPECT_TRUE(toObject && toComponent && asBase);
  std::int64_t id = o.instanceId();
  f.scene().destroy(o);
  f.frame();
  EXPECT_FALSE(toObject);
  EXPECT_FALSE(toComponent);
  EXPECT_FALSE(asBase);
  // A reference whose target has died compares equal to one that was never set, so callers need
  // not tell them apart.
  EXPECT_TRUE(toObject == never);
  auto& reused = f.scene().createObject("B");
  // The identifier must differ even if the new object takes the old one's place; otherwise a stale
  // reference could come alive again.
  EXPECT_NE(reused.instanceId(), id) << "a reused slot gets a new identifier";
  EXPECT_FALSE(toObject);
}

TEST_F(Objects, CopiesRemapReferencesInsideTheSubtreeAndKeepThoseOutside) {
  Scene& s = f.scene();
  auto& outside = s.createObject("Outside");
  auto& model = s.createTemplate("Model");
  auto& part = s.createObject("Part", &model);
  auto& a = model.addComponent<Pointer>();
  auto& b = part.addComponent<Pointer>();
  // The template and its part refer to each other, and only the part points outside. A copy must
  // therefore redirect three references and leave the one to Outside alone.
  a.target = &part;
  a.peer = &b;
  a.value = 7;
  b.target = &outside;
  b.peer = &a;

  auto& copy = s.instantiate(model, &outside);
  auto* ca = copy.getComponent<Pointer>();
  auto* cb = copy.child(0)->getComponent<Pointer>();
  ASSERT_TRUE(ca && cb);
  EXPECT_EQ(ca->target.get(), copy.child(0));
  EXPECT_EQ(ca->peer.get(), cb);
  EXPECT_EQ(ca->value, 7);
  EXPECT_EQ(cb->target.get(), &outside);
  EXPECT_EQ(cb->peer.get(), ca);
  EXPECT_EQ(copy.parent(), &outside);
  EXPECT_FALSE(copy.isTemplate());
  EXPECT_TRUE(ca->isActiveAndEnabled());
  EXPECT_FALSE(a.isActiveAndEnabled()) << "templates never run";
  // The template's own Pointer was added earlier, so finding the copy shows that the search passes
  // over templates.
  EXPECT_EQ(s.findFirstObjectByType<Pointer>(), ca);
}

TEST_F(Objects, HierarchyOrderAndSiblingOperations) {
  Scene& s = f.scene();
  auto& root = s.createObject("Root");
  auto& a = s.createObject("A", &root);
  auto& b = s.createObject("B", &root);
  auto& c = s.createObject("C", &root);
  // The order becomes C, A, B, which puts A at index 1. The moves below give C, B, A and then B,
  // C, A.
  c.setAsFirstSibling();
  EXPECT_EQ(root.child(0), &c);
  EXPECT_EQ(a.siblingIndex(), 1);
  a.setAsLastSibling();
  EXPECT_EQ(root.child(2), &a);
  b.setSiblingIndex(0);
  EXPECT_EQ(childrenOf(root), (std::vector<SceneObject*>{&b, &c, &a}));
  EXPECT_EQ(s.find("Root/C"), &c);
  EXPECT_EQ(s.find("Root/Missing"), nullptr);
  b.setActive(false);
  EXPECT_EQ(childrenOf(root).size(), 3u) << "inactive children are listed too";
}

TEST_F(Objects, EulerAnglesAreReportedInZeroTo360AndWorldPlacementSurvivesReparenting) {
  Scene& s = f.scene();
  auto& parent = s.createObject("P");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  parent.transform().setLocalScale({2, 2, 2});
  auto& child = s.createObject("C");
  child.transform().setLocalEulerAngles({0, 0, -10});
  EXPECT_NEAR(child.transform().localEulerAngles().z, 350, 1e-3);
  child.transform().setPosition({10, 5, 0});
  // With true the world placement is kept. The child lies (0, 5) from the parent; undoing the 90
  // degree turn gives (5, 0), and dividing by the scale of 2 gives a local x of 2.5.
  child.setParent(&parent, true);
  EXPECT_NEAR(child.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 5, 1e-4);
  EXPECT_NEAR(child.transform().localPosition().x, 2.5f, 1e-4);
  EXPECT_NEAR(child.transform().eulerAngles().z, 350, 1e-3);
  child.transform().translate({0, 1, 0});  // along its own up axis
  Vec3 up = child.transform().up();
  // The step is one world unit along up, not stretched by the parent's scale of 2.
  EXPECT_NEAR(child.transform().position().x, 10 + up.x, 1e-4);

  auto& camera = s.createObject("Camera");
  camera.transform().setEulerAngles({-45, 30, 0});
  Vec3 e = camera.transform().eulerAngles();
  EXPECT_NEAR(e.x, 315, 1e-3);
  EXPECT_NEAR(e.y, 30, 1e-3);
  EXPECT_NEAR(e.z, 0, 1e-3);
}

TEST_F(Objects, RectanglesFollowTheAnchorModel) {
  Scene& s = f.scene();
  auto& canvas = s.createObject("Canvas");
  auto& cr = canvas.makeRect();
  cr.setSizeDelta({1000, 2000});
  // The panel corners expected below put the canvas at (0, 0) to (1000, 2000), so this position is
  // its centre.
  cr.setPosition({500, 1000, 0});
  auto& panel = s.createObject("Panel", &canvas);
  auto& pr = panel.makeRect();
  pr.setAnchors({0, 0}, {1, 0.5f});  // bottom half, stretched
  pr.setPivot({0, 0});
  // The size is added to the span of the anchors: 1 * 1000 - 100 = 900 wide and 0.5 * 2000 + 0 =
  // 1000 high.
  pr.setSizeDelta({-100, 0});
  pr.setAnchoredPosition({50, 0});
  EXPECT_EQ(pr.rect(), (Rect{0, 0, 900, 1000}));
  // The corners run bottom left, top left, top right, bottom right.
  auto corners = pr.worldCorners();
  EXPECT_EQ(corners[0], (Vec3{50, 0, 0}));
  EXPECT_EQ(corners[1], (Vec3{50, 1000, 0}));
  EXPECT_EQ(corners[2], (Vec3{950, 1000, 0}));
  EXPECT_EQ(corners[3], (Vec3{950, 0, 0}));
  // The anchors now span 2000, so the width becomes 2000 - 100 = 1900.
  cr.setSizeDelta({2000, 2000});  // the parent grows: the stretched child follows
  EXPECT_EQ(pr.rect().width, 1900);
  EXPECT_EQ(pr.anchoredPosition(), (Vec2{50, 0}));
  pr.setSizeWithCurrentAnchors(Axis::Horizontal, 300);
  EXPECT_EQ(pr.rect().width, 300);
}

struct Receiver : Component {
  int calls = 0;
};
struct Marker {
  virtual ~Marker() = default;
  virtual void hit() = 0;
};
// Marker is unrelated to Component, so executeUp has to find the interface on the component's
// actual type.
struct MarkerReceiver : Receiver, Marker {
  void hit() override { ++calls; }
};

TEST_F(Objects, ExecutingUpTheHierarchyStopsAtTheFirstLiveReceiver) {
  Scene& s = f.scene();
  auto& top = s.createObject("Top");
  auto& mid = s.createObject("Mid", &top);
  auto& leaf = s.createObject("Leaf", &mid);
  auto& topReceiver = top.addComponent<MarkerReceiver>();
  auto& midA = mid.addComponent<MarkerReceiver>();
  auto& midB = mid.addComponent<MarkerReceiver>();
  EXPECT_TRUE(executeUp<Marker>(&leaf, [](Marker& m) { m.hit(); }));
  // Both receivers on the nearest object are called; the climb stops after that object, not after
  // the first component.
  EXPECT_EQ(midA.calls + midB.calls, 2);
  EXPECT_EQ(topReceiver.calls, 0);
  midA.setEnabled(false);
  midB.setEnabled(false);
  executeUp<Marker>(&leaf, [](Marker& m) { m.hit(); });
  EXPECT_EQ(topReceiver.calls, 1) << "disabled receivers are passed over";
  topReceiver.setEnabled(false);
  EXPECT_FALSE(executeUp<Marker>(&leaf, [](Marker& m) { m.hit(); }));
}

TEST_F(Objects, SceneReloadDestroysEverythingAndStopsItsRoutines) {
  int ran = 0;
  auto& o = f.scene().createObject("Old");
  auto& c = o.addComponent<Receiver>();
  // The routine reads ran through the lambda's captures, so the named lambda must outlive it; a
  // temporary one would leave it dangling.
  auto body = [&]() -> Routine {
    co_await WaitForSeconds{0.1f};
    ++ran;
  };
  c.startRoutine(body());
  Ref<Receiver> old(&c);
  f.engine().scenes().setBuildList({{0, "Test", "unused"}});
  f.engine().scenes().setBuilder([](Scene& s, const BuildEntry&) {
    s.createObject("Fresh");
    return true;
  });
  // This only requests the load: the old component is still alive until the next frame makes the
  // switch.
  f.engine().scenes().loadScene(0);
  EXPECT_TRUE(old);
  f.frame();
  EXPECT_FALSE(old);
  EXPECT_NE(f.scene().find("Fresh"), nullptr);
  f.frames(20);
  // The counter stays at zero because the routine ended with its component while still waiting.
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

}  // namespace
