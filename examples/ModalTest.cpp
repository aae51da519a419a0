#include "examples/ModalTest.h"

#include "platform/scene/Registry.h"
#include "ui/dialogs/ModalManager.h"

namespace DeziDUzadu {

namespace {

constexpr const char* kExplanation =
    "A modal is a ready-made template: its title and text, and what happens when you choose an answer, "
    "can all be changed while the game runs.";

// A reaction that writes `feedback` into the label, while the label lives.
IModal::Action report(engine::Ref<engine::ui::Text> label, const char* feedback) {
  return [label, feedback] {
    if (label) label->setText(feedback);
  };
}

// The answer is reported, then the dialog closes.
IModal::Action answer(engine::Ref<engine::ui::Text> label, const char* feedback) {
  return [say = report(label, feedback)] {
    say();
    ModalManager::instance().hideActiveModal();
  };
}

}  // namespace

void ModalTest::describe(engine::scene::TypeBuilder<ModalTest>& t) {
  t.field("modalName", &ModalTest::modalName);
  t.field("feedbackText", &ModalTest::feedbackText);
  t.method("showModal", &ModalTest::showModal);
}

void ModalTest::onStart() {
  IModal* modal = ModalManager::instance().requestModal(modalName);
  if (!modal || !feedbackText) return;
  // The cancel button keeps its own reaction, which closes the dialog.
  modal->ModifyModal(report(feedbackText, "Canceled"), false);
  modal->ModifyModal(kExplanation, answer(feedbackText, "Accepted"), answer(feedbackText, "Refused"), false);
}

void ModalTest::showModal() { ModalManager::instance().displayModalIfExists(modalName); }

}  // namespace DeziDUzadu
