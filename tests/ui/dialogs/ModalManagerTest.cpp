/*
 * Drives ModalManager through loaded scenes and checks which dialog is active, which ones are
 * shown and which reactions a click runs. Being active is the manager's own record, while being
 * shown is the animator's show parameter, so the tests check the two separately. A typical test
 * fetches a dialog by its listed name, attaches reactions with ModifyModal, displays it, runs
 * three frames so that it is fully faded in, and then clicks a button. Loading another scene or
 * calling SetUp again brings a new manager and new dialogs, so dialogs must be fetched again
 * afterwards.
 */
#include "ui/dialogs/ModalManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Registry.h"
#include "platform/ui/Text.h"
#include "tests/ui/dialogs/DialogsFixture.h"
#include "ui/dialogs/AnimatorModal.h"
#include "tween/NotImplementedError.h"

namespace DeziDUzadu::dialogs_test {
namespace {

using engine::ui::Text;

// Notes the calls that reach a dialog, which the animation alone cannot tell apart within a step.
struct JournalModal : AnimatorModal {
  static void describe(engine::scene::TypeBuilder<JournalModal>& t);
  // Static, so the list is shared by all instances and outlives each scene. SetUp empties it, or
  // the entries of one test would show up in the next.
  static inline std::vector<std::string> journal;
  // The entry is written before the base call, so the journal keeps the order in which the calls
  // arrived.
  void display() override {
    journal.push_back(object().name() + " display");
    AnimatorModal::display();
  }
  void hide() override {
    journal.push_back(object().name() + " hide");
    AnimatorModal::hide();
  }
};
// Takes over what AnimatorModal describes, which is why a document can set anim on a JournalModal.
void JournalModal::describe(engine::scene::TypeBuilder<JournalModal>& t) {
  t.base<AnimatorModal>();
}

class ModalManagerTest : public DialogsFixture {
 protected:
  void SetUp() override {
    // The type must be registered before a document that names it is loaded. SetUp runs for each
    // test and again inside some of them, so the same type is added repeatedly.
    engine::scene::ComponentRegistry::instance().add<JournalModal>();
    loadTemplates();
    JournalModal::journal.clear();
  }
  ModalManager& manager() { return ModalManager::instance(); }
  // The name is the modalname from the manager's list, which can differ from the name of the
  // dialog's object.
  IModal& dialog(const char* name) {
    IModal* found = manager().requestModal(name);
    EXPECT_TRUE(found) << name;
    return *found;
  }
  // The parts of a dialog by their path below its object.
  SceneObject& partOf(IModal& d, const char* path) {
    SceneObject* at = d.modalObject();
    std::string rest = path;
    // Takes one path segment per round. For "Content/Window" the first round finds the child
    // "Content" and leaves "Window"; the second finds no slash, so substr takes the whole rest and
    // the loop ends. A missing child makes the pointer null, which also ends it.
    while (at && !rest.empty()) {
      auto slash = rest.find('/');
      at = at->findChild(rest.substr(0, slash));
      rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    EXPECT_TRUE(at) << path;
    return *at;
  }
  std::string textOf(IModal& d, const char* path) { return partOf(d, path).getComponent<Text>()->text(); }
  SceneObject& cancelOf(IModal& d) { return partOf(d, "Content/Window/Cancel"); }
  SceneObject& acceptOf(IModal& d) { return partOf(d, "Content/Window/Accept"); }
};

TEST_F(ModalManagerTest, BuildsEachListedDialogAsAChildOfTheManagerAndFindsItByItsExactName) {
  SceneObject& modals = find("Canvas/Modals");
  EXPECT_EQ(&manager().object(), &modals);
  ASSERT_EQ(modals.childCount(), 2u);
  IModal& quit = dialog("Quit");
  IModal& confirm = dialog("Confirm");
  EXPECT_EQ(quit.modalObject(), modals.child(0));
  EXPECT_EQ(confirm.modalObject(), modals.child(1));
  EXPECT_TRUE(quit.modalObject()->activeSelf()) << "as active as its template";
  // Active and yet not shown: a dialog is hidden through its animator, not by switching its object
  // off.
  EXPECT_FALSE(shown(quit));
  EXPECT_EQ(manager().requestModal("quit"), nullptr);
  EXPECT_EQ(manager().requestModal("Nope"), nullptr);
  EXPECT_EQ(manager().ActiveModal(), nullptr);
  EXPECT_TRUE(f.log().lines().empty()) << f.log().lines().front();
}

TEST_F(ModalManagerTest, DisplayingAnotherDialogHidesTheActiveOneAndAnUnknownNameChangesNothing) {
  // No frame runs in this test, so the show parameters and the active dialog change within the
  // calls themselves.
  EXPECT_TRUE(manager().displayModalIfExists("Quit"));
  EXPECT_TRUE(manager().displayModalIfExists("Confirm"));
  EXPECT_FALSE(shown(dialog("Quit")));
  EXPECT_TRUE(shown(dialog("Confirm")));
  EXPECT_EQ(manager().ActiveModal(), &dialog("Confirm"));

  // The name is looked up before anything is hidden, so a failed request leaves Confirm both shown
  // and active.
  EXPECT_FALSE(manager().displayModalIfExists("Nope"));
  EXPECT_TRUE(shown(dialog("Confirm")));
  EXPECT_EQ(manager().ActiveModal(), &dialog("Confirm"));
  EXPECT_TRUE(f.log().lines().empty());
}

TEST_F(ModalManagerTest, TheAnimationFadesAndScalesTheDialogInAndOutAndSwitchesItsContentOff) {
  IModal& quit = dialog("Quit");
  auto& group = *quit.modalObject()->getComponent<engine::ui::CanvasGroup>();
  SceneObject& content = partOf(quit, "Content");
  SceneObject& window = partOf(quit, "Content/Window");
  EXPECT_FALSE(content.activeSelf());

  manager().displayModal("Quit");
  // The first frame enters the showing state with alpha still 0, the second is part way and the
  // third reaches 1. This is why other tests run three frames before they click.
  f.frame(dt);
  EXPECT_TRUE(content.activeSelf());
  EXPECT_EQ(group.alpha(), 0.0f) << "the showing begins";
  f.frame(dt);
  EXPECT_GT(group.alpha(), 0.1f);
  EXPECT_LT(group.alpha(), 1.0f);
  EXPECT_GT(window.transform().localScale().x, 0.85f);
  EXPECT_LT(window.transform().localScale().x, 1.0f);
  f.frame(dt);
  EXPECT_EQ(group.alpha(), 1.0f);
  EXPECT_EQ(window.transform().localScale().x, 1.0f);

  manager().hideActiveModal();
  // Hiding mirrors this: after two frames the fade is still part way, and the third brings alpha
  // to 0 and switches the content off. Until then the content stays active, so that the fade can
  // be seen.
  f.frames(2, dt);
  EXPECT_TRUE(content.activeSelf()) << "still fading out";
  EXPECT_GT(group.alpha(), 0.0f);
  EXPECT_LT(group.alpha(), 1.0f);
  f.frame(dt);
  EXPECT_EQ(group.alpha(), 0.0f);
  EXPECT_FALSE(content.activeSelf()) << "a hidden dialog catches no clicks";
}

TEST_F(ModalManagerTest, ASceneButtonDisplaysADialogByName) {
  click(find("Canvas/QuitButton"));
  EXPECT_EQ(manager().ActiveModal(), &dialog("Quit"));
  EXPECT_TRUE(shown(dialog("Quit")));
}

TEST_F(ModalManagerTest, DisplayingTheActiveDialogAgainHidesAndShowsItInOneStep) {
  // The new scene replaces the templates. The dialog is listed as "A" while its object keeps the
  // template's name "D", so the journal says D and the lookup below uses A.
  loadText(R"({"templates": [{"name": "D", "components": [
                 {"type": "Animator", "controller": "animations/DialogShow.json"},
                 {"type": "JournalModal", "anim": "$D:Animator"}]}],
               "objects": [{"name": "M", "components": [
                 {"type": "ModalManager", "modals": [{"modalname": "A", "modaltemplate": "$D"}]}]}]})");
  manager().displayModal("A");
  manager().displayModal("A");
  // The second request hides the active dialog first, even though it is the same one. The show
  // parameter is true before and after, so the journal alone reveals the hide in between.
  EXPECT_EQ(JournalModal::journal, (std::vector<std::string>{"D display", "D hide", "D display"}));
  EXPECT_TRUE(shown(dialog("A")));
}

TEST_F(ModalManagerTest, HidingTheActiveDialogForgetsItAndWithoutOneDoesNothing) {
  // Nothing has been displayed yet, so this first call covers the case without an active dialog.
  manager().hideActiveModal();
  EXPECT_EQ(manager().ActiveModal(), nullptr);
  manager().displayModal("Quit");
  manager().hideActiveModal();
  EXPECT_FALSE(shown(dialog("Quit")));
  EXPECT_EQ(manager().ActiveModal(), nullptr);
}

TEST_F(ModalManagerTest, CancelHidesTheActiveDialogBeforeTheReactionsAddedWithoutOverwriting) {
  IModal& quit = dialog("Quit");
  std::vector<bool> activeWhenCancelled;
  // Passing false keeps the built-in cancel reaction, which hides the active dialog and runs
  // first. By the time this lambda runs ActiveModal is null, so it records false.
  quit.ModifyModal([&] { activeWhenCancelled.push_back(manager().ActiveModal() != nullptr); }, false);
  manager().displayModal("Quit");
  // The buttons sit below Content, which is inactive while the dialog is hidden, so a click needs
  // the dialog to be shown first.
  f.frames(3, dt);
  click(cancelOf(quit));
  EXPECT_FALSE(shown(quit));
  EXPECT_EQ(manager().ActiveModal(), nullptr);
  EXPECT_EQ(activeWhenCancelled, std::vector<bool>{false});
}

TEST_F(ModalManagerTest, OverwrittenCancelReactionsRunAloneAndTheDialogStaysShown) {
  IModal& quit = dialog("Quit");
  int cancels = 0;
  // Passing true drops the built-in reaction as well, so closing the dialog becomes the caller's
  // task.
  quit.ModifyModal([&] { ++cancels; }, true);
  manager().displayModal("Quit");
  f.frames(3, dt);
  click(cancelOf(quit));
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(shown(quit));
  EXPECT_EQ(manager().ActiveModal(), &quit);
}

TEST_F(ModalManagerTest, AcceptReactionsAccumulateOrAreReplacedAndNoneHidesTheDialog) {
  struct Case {
    bool overwriteCallbacks;
    std::vector<int> runs;
  };
  // Without overwriting both reactions run in the order they were added, giving 1, 2. With it the
  // second call removes the first reaction, giving 2 alone.
  for (const Case& c : {Case{false, {1, 2}}, Case{true, {2}}}) {
    SCOPED_TRACE(c.overwriteCallbacks);
    // Loads the scene anew, so that Quit starts each case without the reactions of the previous
    // one.
    SetUp();
    IModal& quit = dialog("Quit");
    std::vector<int> runs;
    quit.ModifyModal("first", [&] { runs.push_back(1); }, c.overwriteCallbacks);
    quit.ModifyModal("second", [&] { runs.push_back(2); }, c.overwriteCallbacks);
    manager().displayModal("Quit");
    f.frames(3, dt);
    click(acceptOf(quit));
    EXPECT_EQ(runs, c.runs);
    // The flag concerns the reactions alone: the body text is replaced in both cases.
    EXPECT_EQ(textOf(quit, "Content/Window/Body"), "second");
    EXPECT_TRUE(shown(quit)) << "a caller that wants it closed hides it in its reaction";
  }
}

TEST_F(ModalManagerTest, TheAnswerFormSetsTheRefuseReactionThenTheBodyAndTheAcceptReaction) {
  IModal& quit = dialog("Quit");
  std::vector<std::string> answers;
  // These two reactions are there to be removed. The next call passes true, so neither "old
  // accept" nor "old refuse" may appear among the answers.
  quit.ModifyModal("kept?", [&] { answers.push_back("old accept"); }, [&] { answers.push_back("old refuse"); }, false);
  quit.ModifyModal("Leave the game?", [&] { answers.push_back("accept"); },
                   [&] {
                     answers.push_back("refuse");
                     manager().hideActiveModal();
                   },
                   true);
  EXPECT_EQ(textOf(quit, "Content/Window/Body"), "Leave the game?");
  manager().displayModal("Quit");
  f.frames(3, dt);
  // Accepting does not hide the dialog, so Refuse can still be clicked right after. The dialog
  // closes then because the refuse reaction itself calls hideActiveModal.
  click(acceptOf(quit));
  click(partOf(quit, "Content/Window/Refuse"));
  EXPECT_EQ(answers, (std::vector<std::string>{"accept", "refuse"}));
  EXPECT_FALSE(shown(quit));
}

TEST_F(ModalManagerTest, TheGeneralFormShowsAHeaderOnlyForOneTextWithoutActions) {
  struct Case {
    std::vector<std::string> texts;
    std::vector<IModal::Action> actions;
    const char* header;
  };
  // One text without actions replaces the header. Two texts, one text with an action, or no text
  // at all leave the template's word "Header" in place.
  const Case cases[] = {
      {{"Quit?"}, {}, "Quit?"},
      {{"Quit?", "Really?"}, {}, "Header"},
      {{"Quit?"}, {[] {}}, "Header"},
      {{}, {}, "Header"},
  };
  for (const Case& c : cases) {
    SetUp();
    IModal& quit = dialog("Quit");
    quit.ModifyModal(c.texts, true, c.actions);
    EXPECT_EQ(textOf(quit, "Content/Window/Header"), c.header) << c.texts.size() << " texts, " << c.actions.size()
                                                               << " actions";
    EXPECT_EQ(textOf(quit, "Content/Window/Body"), "Body");
  }
  // The loop's last SetUp built a new scene, so this Quit still has its template texts.
  IModal& quit = dialog("Quit");
  quit.setupHeader("Leaving");
  EXPECT_EQ(textOf(quit, "Content/Window/Header"), "Leaving");
  // A single string goes to the body, whereas the same string in a list of one goes to the header.
  quit.ModifyModal("Sure?");
  EXPECT_EQ(textOf(quit, "Content/Window/Body"), "Sure?");
}

TEST_F(ModalManagerTest, AnImageIsRefusedWithTheNotImplementedErrorAndChangesNothing) {
  IModal& quit = dialog("Quit");
  // A picture is refused with an exception and not passed over silently, so a caller that offers
  // one has to expect the throw.
  EXPECT_THROW(quit.ModifyModalImage(engine::ui::Sprite::load("pictures/apple.png")), NotImplementedError);
  EXPECT_FALSE(shown(quit));
}

TEST_F(ModalManagerTest, ADuplicateNameIsLoggedAndTheFirstEntryWins) {
  loadText(R"({"templates": [
                 {"name": "First", "components": [{"type": "AnimatorModal"}]},
                 {"name": "Second", "components": [{"type": "AnimatorModal"}]},
                 {"name": "Plain"}],
               "objects": [{"name": "M", "components": [{"type": "ModalManager", "modals": [
                 {"modalname": "Quit", "modaltemplate": "$First"},
                 {"modalname": "Quit", "modaltemplate": "$Second"},
                 {"modalname": "Bare", "modaltemplate": "$Plain"},
                 {"modalname": "None"}]}]}]})");
  // Entries are handled in list order. An entry without a template and one whose template lacks an
  // IModal component give the same message.
  EXPECT_EQ(f.log().lines(),
            (std::vector<std::string>{"There are two Modals with this name: Quit. The second one will be ignored",
                                      "ModalManager on 'M': the modal Bare has no template with an IModal component",
                                      "ModalManager on 'M': the modal None has no template with an IModal component"}));
  // The refused entries leave no object behind, and the child's name shows that the first of the
  // two templates was used.
  ASSERT_EQ(find("M").childCount(), 1u);
  EXPECT_EQ(find("M").child(0)->name(), "First");
  EXPECT_EQ(manager().requestModal("Bare"), nullptr);
}

TEST_F(ModalManagerTest, AManagerMadeOnFirstAccessHasNoDialogs) {
  // The scene is empty, so asking for the instance creates the manager. With no list to read it
  // answers each request with null or false.
  f.load([](Scene&) {});
  EXPECT_EQ(manager().requestModal("Quit"), nullptr);
  EXPECT_FALSE(manager().displayModalIfExists("Quit"));
  EXPECT_EQ(manager().object().childCount(), 0u);
}

TEST_F(ModalManagerTest, AMissingPartIsLoggedAndLeftOut) {
  loadText(R"({"templates": [{"name": "D", "components": [{"type": "AnimatorModal"}]}],
               "objects": [{"name": "M", "components": [{"type": "ModalManager", "modals": [
                 {"modalname": "Bare", "modaltemplate": "$D"}]}]}]})");
  IModal& bare = dialog("Bare");
  bare.display();
  bare.ModifyModal("text", [] {}, true);
  // The first line comes from display, the other two from ModifyModal. Each missing part is logged
  // by itself and the call goes on, so the missing text does not stop the accept button from being
  // tried.
  EXPECT_EQ(f.log().lines(), (std::vector<std::string>{"AnimatorModal on 'D': no anim set",
                                                       "AnimatorModal on 'D': no modaltext set",
                                                       "AnimatorModal on 'D': no acceptButton set"}));
}

}  // namespace
}  // namespace DeziDUzadu::dialogs_test
