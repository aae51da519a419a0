// A dialog whose showing and hiding an animation state machine plays: display and hide set one
// bool parameter ("show" unless the scene names another), and the controller decides what the
// two states look like. Texts and button reactions change at run time; the cancel button hides
// whichever dialog the ModalManager shows, until a caller overwrites its reactions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/IModal.h"

namespace DeziDUzadu {

class AnimatorModal : public engine::Component, public virtual IModal {
 public:
  static void describe(engine::scene::TypeBuilder<AnimatorModal>& t);
  void onCreate() override;

  engine::SceneObject* modalObject() const override;
  void setModalObject(engine::SceneObject* value) override;
  void display() override;
  void ModifyModal(std::string maintext) override;
  void ModifyModal(std::string maintext, Action onAccept, bool overwriteCallbacks) override;
  void ModifyModal(std::string maintext, Action onAccept, Action onRefuse, bool overwriteCallbacks) override;
  void ModifyModal(Action onCancel, bool overwriteCallbacks) override;
  // Only one text and no action means something: the header shows that text.
  void ModifyModal(std::vector<std::string> texts, bool overwriteCallbacks, std::vector<Action> actions) override;
  void ModifyModalImage(engine::ui::Sprite image) override;
  void setupHeader(std::string headline) override;
  void hide() override;

 protected:
  // Logs the scene-set part that is missing: the operation then leaves it out.
  template <class T>
  T* part(const engine::Ref<T>& ref, const char* field) const;

 private:

  void showText(const engine::Ref<engine::ui::Text>& label, const char* field, std::string text);
  void addReaction(const engine::Ref<engine::ui::Button>& button, const char* field, Action reaction,
                   bool overwriteCallbacks);
  void setShown(bool shown);

  // The fields, in their declared order across the access levels.
  std::string boolAlias = "show";
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::ui::Text> modaltext;
  engine::Ref<engine::ui::Text> headertext;

 public:
  engine::Ref<engine::ui::Button> acceptButton;
  engine::Ref<engine::ui::Button> refuseButton;
  engine::Ref<engine::ui::Button> cancelButton;  // may be absent

 private:
  engine::Ref<engine::SceneObject> modal;
  std::int32_t boolID = 0;
};

template <class T>
T* AnimatorModal::part(const engine::Ref<T>& ref, const char* field) const {
  if (T* target = ref.get()) return target;
  engine::log(type().name + " on '" + object().name() + "': no " + field + " set");
  return nullptr;
}

}  // namespace DeziDUzadu
