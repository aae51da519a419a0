/*
 * Checks what the cancel key does with and without a dialog on screen. SetUp loads the template
 * scene and adds a ModalCancelKey, whose onNoModalShown event is counted; the tests then show a
 * dialog through ModalManager, press keys, and compare the dialog's state with that count.
 */
#include "ui/dialogs/ModalCancelKey.h"

#include <gtest/gtest.h>

#include "tests/ui/dialogs/DialogsFixture.h"
#include "ui/dialogs/AnimatorModal.h"
#include "ui/dialogs/ModalManager.h"

namespace DeziDUzadu::dialogs_test {
namespace {

using engine::KeyCode;

class ModalCancelKeyTest : public DialogsFixture {
 protected:
  void SetUp() override {
    loadTemplates();
    key = &f.scene().createObject("Keys").addComponent<ModalCancelKey>();
    key->onNoModalShown.addListener([this] { ++nothingShown; });
  }
  ModalManager& manager() { return ModalManager::instance(); }
  // Spends one frame with the key down and one with it up, so that a second call with the same key
  // is a new press.
  void press(KeyCode code) {
    f.engine().input().pressKey(code);
    f.frame(dt);
    f.engine().input().releaseKey(code);
    f.frame(dt);
  }

  ModalCancelKey* key = nullptr;
  int nothingShown = 0;
};

TEST_F(ModalCancelKeyTest, TheKeyCancelsTheShownDialogFirstAndOnlyThenGoesFurther) {
  IModal& quit = *manager().requestModal("Quit");
  int cancels = 0;
  quit.ModifyModal([&] { ++cancels; }, false);
  manager().displayModal("Quit");
  f.frames(3, dt);

  press(KeyCode::Escape);
  EXPECT_FALSE(shown(quit));
  EXPECT_EQ(manager().ActiveModal(), nullptr);
  EXPECT_EQ(cancels, 1) << "the cancel button's reactions ran, as for a click";
  EXPECT_EQ(nothingShown, 0);

  press(KeyCode::Escape);
  EXPECT_EQ(nothingShown, 1) << "with no dialog left, the key goes further";
  EXPECT_EQ(cancels, 1);
}

TEST_F(ModalCancelKeyTest, ADialogWithoutACancelButtonIsHiddenAndAnotherKeyCanStandForCancel) {
  IModal& confirm = *manager().requestModal("Confirm");
  // With no cancel button there is nothing to click on the dialog's behalf, so the key has to hide
  // it by another way.
  dynamic_cast<AnimatorModal&>(confirm).cancelButton.reset();
  key->cancelKey = KeyCode::Backspace;
  manager().displayModal("Confirm");
  f.frames(3, dt);

  press(KeyCode::Escape);
  EXPECT_TRUE(shown(confirm)) << "Escape is not the key now";
  press(KeyCode::Backspace);
  EXPECT_FALSE(shown(confirm));
  EXPECT_EQ(manager().ActiveModal(), nullptr);
  EXPECT_EQ(nothingShown, 0);
}

}  // namespace
}  // namespace DeziDUzadu::dialogs_test
