/*
 * Shows and hides a dialog through one boolean parameter of its animator, and fills in its texts
 * and button reactions. The parameter is addressed by a hash worked out in onCreate, so display
 * and hide depend on that having run. The ModifyModal overloads end in showText or addReaction,
 * which do nothing when `part` yields no label or button.
 */
#include "ui/dialogs/AnimatorModal.h"

#include <utility>

#include "platform/scene/Registry.h"
#include "ui/dialogs/ModalManager.h"
#include "tween/NotImplementedError.h"

namespace DeziDUzadu {

void AnimatorModal::describe(engine::scene::TypeBuilder<AnimatorModal>& t) {
  t.field("boolAlias", &AnimatorModal::boolAlias);
  t.field("anim", &AnimatorModal::anim);
  t.field("modaltext", &AnimatorModal::modaltext);
  t.field("headertext", &AnimatorModal::headertext);
  t.field("acceptButton", &AnimatorModal::acceptButton);
  t.field("refuseButton", &AnimatorModal::refuseButton);
  t.field("cancelButton", &AnimatorModal::cancelButton);
  t.method("display", &AnimatorModal::display);
  t.method("hide", static_cast<void (AnimatorModal::*)()>(&AnimatorModal::hide));
  // The cast picks the one-string overload; the bare name would be ambiguous among the ModifyModal
  // overloads.
  t.method("ModifyModal", static_cast<void (AnimatorModal::*)(std::string)>(&AnimatorModal::ModifyModal));
  t.method("setupHeader", &AnimatorModal::setupHeader);
}

namespace {
// Every cancel button starts with this one reaction: it closes whatever dialog is active, which
// need not be the dialog that the button belongs to.
void hideTheActiveModal() { ModalManager::instance().hideActiveModal(); }
}  // namespace

void AnimatorModal::onCreate() {
  // Hashed once: a later change to boolAlias does not reach setShown.
  boolID = engine::Animator::stringToHash(boolAlias);
  if (cancelButton) cancelButton->onClick.addListener(hideTheActiveModal);
}

engine::SceneObject* AnimatorModal::modalObject() const { return modal.get(); }

void AnimatorModal::setModalObject(engine::SceneObject* value) { modal.reset(value); }

void AnimatorModal::display() { setShown(true); }

void AnimatorModal::hide() { setShown(false); }

void AnimatorModal::setShown(bool shown) {
  if (engine::Animator* animator = part(anim, "anim")) animator->setBool(boolID, shown);
}

void AnimatorModal::ModifyModal(std::string maintext) { showText(modaltext, "modaltext", std::move(maintext)); }

void AnimatorModal::ModifyModal(std::string maintext, Action onAccept, bool overwriteCallbacks) {
  showText(modaltext, "modaltext", std::move(maintext));
  addReaction(acceptButton, "acceptButton", std::move(onAccept), overwriteCallbacks);
}

// Sets the refuse button itself and leaves text and accept button to the overload above. The flag
// applies to both buttons; the cancel button is not touched.
void AnimatorModal::ModifyModal(std::string maintext, Action onAccept, Action onRefuse, bool overwriteCallbacks) {
  addReaction(refuseButton, "refuseButton", std::move(onRefuse), overwriteCallbacks);
  ModifyModal(std::move(maintext), std::move(onAccept), overwriteCallbacks);
}

// With overwriteCallbacks set, the closing reaction added in onCreate goes too, so onCancel must
// then close the dialog itself.
void AnimatorModal::ModifyModal(Action onCancel, bool overwriteCallbacks) {
  addReaction(cancelButton, "cancelButton", std::move(onCancel), overwriteCallbacks);
}

// Acts only on exactly one text with no actions, and writes it to the header, not the body:
// {"Quit"} with {} sets the header, while {"Quit", "Sure?"} changes nothing. setupHeader passes
// that one shape.
void AnimatorModal::ModifyModal(std::vector<std::string> texts, bool /*overwriteCallbacks*/,
                                std::vector<Action> actions) {
  if (texts.size() == 1 && actions.empty()) showText(headertext, "headertext", std::move(texts.front()));
}

void AnimatorModal::ModifyModalImage(engine::ui::Sprite) {
  throw NotImplementedError(type().name + " on '" + object().name() + "' shows no image");
}

void AnimatorModal::setupHeader(std::string headline) {
  ModifyModal(std::vector<std::string>{std::move(headline)}, false, std::vector<Action>{});
}

void AnimatorModal::showText(const engine::Ref<engine::ui::Text>& label, const char* field, std::string text) {
  if (engine::ui::Text* target = part(label, field)) target->setText(std::move(text));
}

// An empty action adds no reaction: raising it would throw at the click, far from the cause.
void AnimatorModal::addReaction(const engine::Ref<engine::ui::Button>& button, const char* field, Action reaction,
                                bool overwriteCallbacks) {
  engine::ui::Button* target = part(button, field);
  if (!target) return;
  // Clearing comes first, or it would take the new reaction away as well. With an empty action and
  // the flag set, the button is left with no listeners.
  if (overwriteCallbacks) target->onClick.removeAllListeners();
  if (reaction) target->onClick.addListener(std::move(reaction));
}

}  // namespace DeziDUzadu
