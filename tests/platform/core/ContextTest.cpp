// What an engine or a scene keeps in its context: one value of each type, made on first use (from
// the owner when the type is made from one), apart from every other owner's, destroyed latest first.
#include "platform/core/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct Counter {
  int count = 0;
};

struct OfAnEngine {
  explicit OfAnEngine(Engine& engine) : serial(engine.serial()) {}
  std::uint32_t serial;
};

TEST(Context, EachOwnerMakesItsOwnValueOnceFromItselfWhenTheTypeTakesIt) {
  testing_support::EngineFixture a, b;
  EXPECT_EQ(a.engine().findContext<Counter>(), nullptr);
  a.engine().context<Counter>().count = 3;
  EXPECT_EQ(&a.engine().context<Counter>(), a.engine().findContext<Counter>());
  EXPECT_EQ(a.engine().context<Counter>().count, 3);
  EXPECT_EQ(b.engine().context<Counter>().count, 0) << "the other engine's is its own";
  EXPECT_EQ(a.engine().context<OfAnEngine>().serial, a.engine().serial());
  EXPECT_EQ(b.engine().context<OfAnEngine>().serial, b.engine().serial());
  EXPECT_NE(a.engine().serial(), b.engine().serial());
}

// Names its going in a list; one given a context makes another value in it on its way out.
struct Going {
  Going(std::vector<std::string>& gone, std::string name, Context* context = nullptr)
      : gone(gone), name(std::move(name)), context(context) {}
  Going(const Going&) = delete;
  ~Going() {
    gone.push_back(name);
    if (context) context->emplace<Counter>();
  }
  std::vector<std::string>& gone;
  std::string name;
  Context* context;
};
struct First : Going {
  using Going::Going;
};
struct Second : Going {
  using Going::Going;
};

TEST(Context, ValuesGoLatestFirstAndOneMadeMeanwhileGoesToo) {
  std::vector<std::string> gone;
  Context context;
  context.emplace<First>(gone, "first", &context);
  context.emplace<Second>(gone, "second");
  context.emplace<Second>(gone, "second again");
  EXPECT_EQ(gone, (std::vector<std::string>{"second"})) << "replaced";
  context.clear();
  EXPECT_EQ(gone, (std::vector<std::string>{"second", "second again", "first"}));
  EXPECT_EQ(context.find<Counter>(), nullptr) << "made by the first on its way out, and gone after it";
}

struct Watcher : Component {
  std::vector<std::string>* heard = nullptr;
  void onDestroy() override { heard->push_back(object().scene().findContext<Counter>() ? "kept" : "gone"); }
};

TEST(Context, ASceneKeepsItsValuesUntilItsObjectsHaveGone) {
  testing_support::EngineFixture f;
  std::vector<std::string> heard;
  f.load([&](Scene& s) { s.createObject("Watcher").addComponent<Watcher>().heard = &heard; });
  f.scene().context<Counter>().count = 1;
  f.load([](Scene&) {});
  EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
  EXPECT_EQ(f.scene().findContext<Counter>(), nullptr) << "the next scene starts with none";
}

}  // namespace
