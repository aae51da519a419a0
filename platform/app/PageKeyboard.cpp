#include "platform/app/detail/PageKeyboard.h"

#include <algorithm>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Raycaster.h"

namespace engine {
namespace {

// The field being edited, or null.
ui::InputField* editedField() {
  ui::EventSystem* events = ui::EventSystem::find();
  SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  ui::InputField* field = selected ? selected->getComponent<ui::InputField>() : nullptr;
  return field && field->isFocused() ? field : nullptr;
}

// The field's rectangle in the window (overlay canvases have screen units for world units).
Rect areaOf(const ui::InputField& field, const ScreenFit& fit) {
  const RectTransform* rect = field.rectTransform();
  if (!rect) return {};
  Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
  for (const Vec3& corner : rect->worldCorners()) {
    Vec2 point = fit.toArea({corner.x, corner.y});
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void PageKeyboard::edited(std::string text, std::size_t caret, std::size_t anchor) {
  edit_ = EditedField{shown_.area, std::move(text), caret, anchor};
}

void PageKeyboard::apply() {
  ui::InputField* field = editedField();
  // Edits made for a field that is no longer edited are dropped.
  const bool current = field && field == field_.get();
  if (edit_ && current) {
    field->setText(edit_->text);
    field->setCaretPosition(edit_->caret);  // before the anchor, which it moves too
    field->setSelectionAnchorPosition(edit_->anchor);
    // The page holds what it sent; where the field made it different (a limit, a character that a
    // field does not take), the report sets the page right.
    shown_.text = std::move(edit_->text);
    shown_.caret = edit_->caret;
    shown_.anchor = edit_->anchor;
  }
  edit_.reset();
  if (finish_ && current) field->deactivateInputField();
  finish_ = false;
}

void PageKeyboard::report(const ScreenFit& fit) {
  ui::InputField* field = editedField();
  if (!field) {
    if (field_) {
      field_.reset();
      page_.end();
    }
    return;
  }
  const Rect area = areaOf(*field, fit);
  const bool fresh = field != field_.get();
  if (!fresh && area == shown_.area && field->text() == shown_.text && field->caretPosition() == shown_.caret &&
      field->selectionAnchorPosition() == shown_.anchor)
    return;
  field_ = field;
  shown_ = {area, field->text(), field->caretPosition(), field->selectionAnchorPosition()};
  page_.edit(shown_);
}

bool PageKeyboard::editableAt(Scene& scene, Vec2 screenPoint) {
  ui::Graphic* hit = ui::raycast(scene, screenPoint);
  ui::InputField* field = hit ? hit->object().getComponentInParent<ui::InputField>() : nullptr;
  return field && field->isActiveAndEnabled() && field->isInteractable();
}

}  // namespace engine
