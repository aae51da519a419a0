// Draws an input field's caret, or its selection as highlight boxes, over the field's text.
// It lives on a child of the text component that covers the text's rectangle.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/MeshGraphic.h"

namespace engine::ui {

class InputField;

class InputCaret : public MeshGraphic {
 public:
  static void describe(engine::scene::TypeBuilder<InputCaret>& t);
  InputCaret() { setRaycastTarget(false); }
  void setField(InputField& field);

 protected:
  void populateMesh(UIMesh& mesh) override;

 private:
  InputField* field() const;
  Ref<InputField> field_;
};

}  // namespace engine::ui
