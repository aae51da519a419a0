// Scenes that use the templates of other files ("templateFiles"), as a game uses the toolkit's.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Assets.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/SceneTextFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::SceneObject;

// A component whose reference can name a template, to show whether a path still resolves when the
// template comes from another file.
struct Emblem : engine::Component {
  static void describe(engine::scene::TypeBuilder<Emblem>& t) {
    t.field("model", &Emblem::model);
    t.field("word", &Emblem::word);
  }
  engine::Ref<SceneObject> model;
  std::string word;
};

// Template files in a scratch folder, which is the first asset root while the test runs.
class TemplateFiles : public testing_support::SceneTextFixture {
 protected:
  TemplateFiles() : saved_(engine::assets::roots()) {
    engine::scene::ComponentRegistry::instance().add<Emblem>();
    // Works on a copy, so saved_ keeps the roots as they were for the destructor. The earlier
    // roots stay in the list behind the scratch folder.
    std::vector<std::filesystem::path> roots = saved_;
    roots.insert(roots.begin(), folder_.path());
    engine::assets::setRoots(roots);
  }
  // This body runs before the members are destroyed, so the roots no longer name the scratch
  // folder by the time folder_ goes.
  ~TemplateFiles() override { engine::assets::setRoots(saved_); }

  // The temporary stream closes at the end of the statement, so the file is complete when a
  // following load reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

 private:
  ScratchFolder folder_;
  std::vector<std::filesystem::path> saved_;
};

TEST_F(TemplateFiles, TheirTemplatesJoinTheSceneAndTheirObjectsDoNot) {
  // The scene lists Cards.json alone, which lists this file in turn, so Pin finds the Badge
  // template through two steps.
  write("Base.json", R"({"templates": [{"name": "Badge", "components": [{"type": "Emblem", "word": "base"}]}]})");
  write("Cards.json", R"({"templateFiles": ["Base.json"],
    "templates": [{"name": "Card", "children": [{"name": "Face"}],
                   "components": [{"type": "Emblem", "model": "$Card/Face", "word": "card"}]}],
    "objects": [{"name": "Showcase"}]})");
  auto fault = load(R"({"templateFiles": ["Cards.json"],
    "objects": [{"name": "Deck", "components": [{"type": "Emblem", "model": "$Card"}]},
                {"name": "Pin", "components": [{"type": "Emblem", "model": "$Badge"}]}]})");
  ASSERT_FALSE(fault) << fault.message();

  SceneObject* card = f.scene().find("$Card");
  ASSERT_TRUE(card);
  EXPECT_EQ(f.scene().find("Deck")->getComponent<Emblem>()->model.get(), card);
  // Card's path to its own child was written in Cards.json and has to lead to the Face that joined
  // the scene.
  EXPECT_EQ(card->getComponent<Emblem>()->model.get(), f.scene().find("$Card/Face"));
  EXPECT_EQ(f.scene().find("Pin")->getComponent<Emblem>()->model.get(), f.scene().find("$Badge"));
  // Showcase is an object of Cards.json and not a template, so it stays out.
  EXPECT_FALSE(f.scene().find("Showcase"));
}

// A file listed again, by the scene or by another file it lists, is read once: its templates
// join the scene once, however many times a hostile scene names it.
TEST_F(TemplateFiles, AFileListedAgainIsReadOnce) {
  write("Base.json", R"({"templates": [{"name": "Badge"}]})");
  write("Left.json", R"({"templateFiles": ["Base.json"], "templates": [{"name": "LeftCard"}]})");
  write("Right.json", R"({"templateFiles": ["Base.json"], "templates": [{"name": "RightCard"}]})");
  // Base.json is named 1000 times here and once each by Left.json and Right.json, and Left.json
  // itself is listed twice by the scene.
  std::string many;
  for (int i = 0; i < 1000; ++i) many += R"("Base.json", )";
  auto fault = load(R"({"templateFiles": [)" + many + R"("Left.json", "Right.json", "Left.json"]})");
  ASSERT_FALSE(fault) << fault.message();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < f.scene().templateCount(); ++i) names.push_back(f.scene().templateAt(i)->name());
  // The templates keep the order in which their files were first listed: Base.json comes before
  // Left.json and Right.json.
  EXPECT_EQ(names, (std::vector<std::string>{"Badge", "LeftCard", "RightCard"}));
}

TEST_F(TemplateFiles, AFaultInOneIsNamedWithTheFileAndThePlaceThatListsIt) {
  write("Flyers.json", R"({"templates": [{"name": "Flyer", "components": [{"type": "Flyer"}]}]})");
  // Loop.json lists itself directly, and the next two files do so by way of each other: Ring,
  // Ring2, Ring. Listing a file again is allowed once it has been read, as the test above shows;
  // the fault is listing it while it is still being read.
  write("Loop.json", R"({"templateFiles": ["Loop.json"]})");
  write("Ring.json", R"({"templateFiles": ["Ring2.json"]})");
  write("Ring2.json", R"({"templateFiles": ["Ring.json"]})");
  // The message is a part of the expected fault that may stand anywhere in it. For Flyers.json the
  // path belongs to the listed file, so the message carries that file's name with it.
  const struct {
    const char* scene;
    const char* message;
  } cases[] = {
      {R"({"templateFiles": ["Nowhere.json"]})", "test.json: /templateFiles/0: Nowhere.json: cannot be read"},
      {R"({"templateFiles": ["Stray.json"]})", "test.json: /templateFiles/0: Stray.json: cannot be read"},
      {R"({"templateFiles": ["Flyers.json"]})",
       "Flyers.json: /templates/0/components/0/type: unknown component type 'Flyer'"},
      {R"({"templateFiles": "Flyers.json"})", "test.json: /templateFiles: expected an array"},
      {R"({"templateFiles": ["Loop.json"]})", "Loop.json is listed inside itself"},
      {R"({"templateFiles": ["Ring.json"]})", "Ring.json is listed inside itself"},
  };
  // A file of the working folder is no asset: it is not read.
  const struct Stray {
    Stray() { std::ofstream("Stray.json") << R"({"templates": [{"name": "Stray"}]})"; }
    // A failed ASSERT_TRUE leaves the test at once; the destructor still removes the file then, so
    // it does not stay in the working folder.
    ~Stray() { std::filesystem::remove("Stray.json"); }
  } stray;
  for (const auto& c : cases) {
    auto fault = load(c.scene);
    ASSERT_TRUE(fault) << c.scene;
    EXPECT_NE(fault.message().find(c.message), std::string::npos) << "got: " << fault.message();
    EXPECT_EQ(fault.message().find('\n'), std::string::npos);
  }
}

}  // namespace
