// InputCaret: the caret bar or the selection boxes, from the text measurer's caret places.
#include "platform/ui/InputCaret.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextMeasurer.h"

namespace engine::ui {

void InputCaret::setField(InputField& field) {
  field_ = &field;
  setMeshDirty();
}

// A copied field's caret finds its field again above it.
InputField* InputCaret::field() const { return field_ ? field_.get() : object().getComponentInParent<InputField>(); }

void InputCaret::populateMesh(UIMesh& mesh) {
  InputField* f = field();
  Text* text = f ? f->textComponent().get() : nullptr;
  if (!f || !text || !f->isFocused() || !text->rectTransform() || !rectTransform()) return;
  // Caret places are in the text's local space; this rectangle covers the same area.
  Vec2 shift = rectTransform()->rect().min() - text->rectTransform()->rect().min();
  TextMeasurer& measure = textMeasurer();
  std::size_t caret = f->caretPosition(), anchor = f->selectionAnchorPosition();
  if (caret == anchor) {
    if (!f->caretVisible()) return;
    CaretPlace p = measure.caret(*text, caret);
    Vec2 at = p.bottom + shift;
    mesh.addQuad({at.x - f->caretWidth() * 0.5f, at.y, f->caretWidth(), p.height}, f->caretColor());
    return;
  }
  CaretPlace from = measure.caret(*text, std::min(caret, anchor)), to = measure.caret(*text, std::max(caret, anchor));
  Rect bounds = text->rectTransform()->rect();
  for (int line = from.line; line <= to.line; ++line) {
    float left = line == from.line ? from.bottom.x : bounds.x;
    float right = line == to.line ? to.bottom.x : bounds.xMax();
    float bottom = from.bottom.y - static_cast<float>(line - from.line) * from.height;
    mesh.addQuad({left + shift.x, bottom + shift.y, right - left, from.height}, f->selectionColor());
  }
}

}  // namespace engine::ui

void engine::ui::InputCaret::describe(engine::scene::TypeBuilder<engine::ui::InputCaret>& t) {
  t.base<engine::ui::MeshGraphic>();
}
