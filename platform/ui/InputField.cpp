// InputField: editing keys, typed text, the clipboard, the caret and the two events.
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/InputCaret.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/core/Utf8.h"

namespace engine::ui {
namespace {

// Connects keyboard, pointer and clipboard input to a buffer that holds the text, the caret and
// the selection anchor. While focused, onUpdateSelected applies the frame's keys to buffer_, then
// calls textChanged if the text changed or caretMoved if only the caret or anchor did. textChanged
// copies the buffer to the visible text, switches the placeholder and may fire onValueChanged;
// caretMoved restarts the blink and has the caret mesh rebuilt. Selecting, submitting or clicking
// starts an edit through activateInputField, and deactivateInputField ends it and fires onEndEdit.
bool shiftHeld() { return Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift); }
bool controlHeld() {
  return Input::getKey(KeyCode::LeftControl) || Input::getKey(KeyCode::RightControl) ||
         Input::getKey(KeyCode::LeftMeta) || Input::getKey(KeyCode::RightMeta);
}

constexpr KeyCode kEditKeys[] = {KeyCode::Backspace,  KeyCode::Delete, KeyCode::LeftArrow,
                                 KeyCode::RightArrow, KeyCode::Home,   KeyCode::End};

}  // namespace

void InputField::onEnable() {
  Selectable::onEnable();
  // Brings the text component and placeholder in line with the buffer without firing an event.
  textChanged(false);
}

// Quietly: a field is also disabled while its scene is torn down, when listeners may be gone.
void InputField::onDisable() {
  focused_ = false;
  buffer_.setCaret(buffer_.caret());
  Selectable::onDisable();
}

void InputField::assign(std::string text, bool notify) {
  std::string clean = utf8::printable(text);
  // Compared after cleaning, so text that differs only in removed characters leaves the caret and
  // selection alone and fires nothing.
  if (clean == buffer_.text()) return;
  buffer_.setText(std::move(clean));
  textChanged(notify);
}

void InputField::textChanged(bool notify) {
  if (Text* t = textComponent_.get()) t->setText(buffer_.text());
  if (Graphic* p = placeholder_.get()) p->setEnabled(buffer_.text().empty());
  caretMoved();
  // Comes last, so listeners find the text, placeholder and caret already updated.
  if (notify) onValueChanged.invoke(buffer_.text());
}

void InputField::setTextComponent(Ref<Text> text) {
  textComponent_ = text;
  // ensureCaret does nothing while caret_ is set, so it must be cleared for the next edit to get a
  // caret under the new text.
  caret_.reset();
  // Markup would make the caret's character positions differ from the text's.
  if (Text* t = textComponent_.get()) t->setRichText(false);
  textChanged(false);
}

void InputField::setPlaceholder(Ref<Graphic> placeholder) {
  placeholder_ = placeholder;
  textChanged(false);
}

void InputField::setCharacterLimit(int limit) {
  std::size_t before = buffer_.length();
  buffer_.setCharacterLimit(limit < 0 ? 0 : static_cast<std::size_t>(limit));
  // A lower limit may cut the text; the event fires only if it did.
  if (buffer_.length() != before) textChanged(true);
}

void InputField::setCaretPosition(std::size_t position) {
  buffer_.setCaret(position);
  caretMoved();
}

void InputField::setSelectionAnchorPosition(std::size_t position) {
  buffer_.setAnchor(position);
  caretMoved();
}

void InputField::selectAll() {
  buffer_.selectAll();
  caretMoved();
}

bool InputField::caretVisible() const {
  if (!focused_ || buffer_.hasSelection()) return false;
  if (caretBlinkRate_ <= 0) return true;
  // A rate of 2 gives a period of 0.5 s: shown for the first 0.25 s after blinkStart_, hidden for
  // the next 0.25 s.
  double period = 1.0 / caretBlinkRate_;
  return std::fmod(Time::unscaledTimeAsDouble() - blinkStart_, period) < period * 0.5;
}

// Any caret move restarts the blink, so the caret shows while the user works.
void InputField::caretMoved() {
  blinkStart_ = Engine::exists() ? Time::unscaledTimeAsDouble() : 0;
  keepCaretInView();
  if (InputCaret* c = caret_.get()) c->setMeshDirty();
}

// Caret places are in the text's own space, which slides with the text; the rectangle the caret
// must stay in is where the scene put the text, so `scrolled_` further along that space.
void InputField::keepCaretInView() {
  Text* text = textComponent_.get();
  RectTransform* place = text ? text->rectTransform() : nullptr;
  if (!place) return;
  float scroll = 0;
  if (focused_) {
    const Rect window = place->rect();
    TextMeasurer& measure = textMeasurer();
    const float caret = measure.caret(*text, buffer_.caret()).bottom.x;
    scroll = std::clamp(scrolled_, caret - window.xMax(), caret - window.x);
    // No slide beyond the text's ends: the end of a shortened text comes back to the right edge.
    const float start = measure.caret(*text, 0).bottom.x, end = measure.caret(*text, buffer_.length()).bottom.x;
    scroll = std::clamp(scroll, std::min(0.0f, start - window.x), std::max(0.0f, end - window.xMax()));
  }
  if (scroll == scrolled_) return;
  place->setAnchoredPosition(place->anchoredPosition() - Vec2{scroll - scrolled_, 0});
  scrolled_ = scroll;
}

void InputField::ensureCaret() {
  Text* text = textComponent_.get();
  if (caret_ || !text) return;
  SceneObject& holder = text->object();
  // Reuses a caret already below the text, as in a copied field, instead of adding a second one.
  InputCaret* caret = holder.getComponentInChildren<InputCaret>(true);
  if (!caret) {
    SceneObject& o = object().scene().createObject("Caret", &holder);
    RectTransform& r = o.makeRect();
    r.setAnchors({0, 0}, {1, 1});
    r.setSizeDelta({});
    caret = &o.addComponent<InputCaret>();
  }
  caret->setField(*this);
  caret_ = caret;
}

void InputField::activateInputField() {
  if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
  focused_ = true;
  buffer_.end(false);
  ensureCaret();
  caretMoved();
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared before onEndEdit, so a listener that deactivates the field again returns at the check
  // above.
  focused_ = false;
  // Setting the caret to its own position drops the selection.
  buffer_.setCaret(buffer_.caret());
  caretMoved();
  onEndEdit.invoke(buffer_.text());
}

void InputField::onSelect(BaseEventData& eventData) {
  Selectable::onSelect(eventData);
  activateInputField();
}

void InputField::onDeselect(BaseEventData& eventData) {
  deactivateInputField();
  Selectable::onDeselect(eventData);
}

void InputField::onSubmit(BaseEventData&) { activateInputField(); }

bool InputField::clipboardKeys() {
  if (!controlHeld()) return false;
  bool changed = false;
  if (Input::getKeyDown(KeyCode::A)) buffer_.selectAll();
  // Must precede the deletion, which for a cut removes the selected text. Without a selection the
  // clipboard keeps its content.
  if ((Input::getKeyDown(KeyCode::C) || Input::getKeyDown(KeyCode::X)) && buffer_.hasSelection())
    clipboard().setText(buffer_.selectedText());
  if (Input::getKeyDown(KeyCode::X)) changed = buffer_.deleteSelection() || changed;
  if (Input::getKeyDown(KeyCode::V)) changed = buffer_.insert(utf8::printable(clipboard().text())) || changed;
  return changed;
}

// Returns true only when the text changed. Caret moves return false, and onUpdateSelected finds
// them by comparing positions.
bool InputField::editKeys(bool shift) {
  // The key that went down this frame, else the one still held (for key repeat).
  KeyCode key = KeyCode::None;
  bool pressed = false;
  for (KeyCode k : kEditKeys)
    if (Input::getKeyDown(k)) {
      key = k;
      pressed = true;
      break;
    }
  // The first held key in kEditKeys order wins, so Backspace beats LeftArrow.
  for (KeyCode k : kEditKeys)
    if (key == KeyCode::None && Input::getKey(k)) key = k;
  if (key == KeyCode::None) {
    repeat_.release();
    return false;
  }
  if (!repeat_.fires(static_cast<int>(key), pressed, Time::unscaledTimeAsDouble())) return false;
  switch (key) {
    case KeyCode::Backspace:
      return buffer_.backspace();
    case KeyCode::Delete:
      return buffer_.deleteForward();
    case KeyCode::LeftArrow:
      buffer_.moveLeft(shift);
      break;
    case KeyCode::RightArrow:
      buffer_.moveRight(shift);
      break;
    case KeyCode::Home:
      buffer_.home(shift);
      break;
    case KeyCode::End:
      buffer_.end(shift);
      break;
    default:
      break;
  }
  return false;
}

void InputField::onUpdateSelected(BaseEventData& eventData) {
  if (!focused_) return;
  eventData.use();  // while editing, keys belong to the field, not to navigation
  std::size_t caret = buffer_.caret(), anchor = buffer_.anchor();
  bool changed = false;
  // Typed text is ignored while control is held, so a shortcut such as paste cannot also insert
  // its letter.
  if (const std::string& typed = Input::inputString(); !typed.empty() && !controlHeld())
    changed = buffer_.insert(utf8::printable(typed));
  // The call stands left of || so that it runs even when typed text has already set changed.
  changed = clipboardKeys() || changed;
  changed = editKeys(shiftHeld()) || changed;
  if (changed)
    textChanged(true);
  else if (buffer_.caret() != caret || buffer_.anchor() != anchor)
    caretMoved();
  // Handled after the edits, so characters typed in the same frame are part of the text given to
  // onEndEdit.
  if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter)) {
    deactivateInputField();
    return;
  }
  // Rebuilds the mesh only when the blink flips between shown and hidden, not every frame.
  if (bool shown = caretVisible(); shown != caretShown_) {
    caretShown_ = shown;
    if (InputCaret* c = caret_.get()) c->setMeshDirty();
  }
}

bool InputField::characterAt(Vec2 screen, std::size_t& index) const {
  Text* text = textComponent_.get();
  Vec2 local;
  if (!text || !text->rectTransform() ||
      !RectTransformUtility::screenPointToLocalPointInRectangle(*text->rectTransform(), screen, nullptr, local))
    return false;
  index = textMeasurer().characterIndexAt(*text, local);
  return true;
}

void InputField::onPointerDown(PointerEventData& eventData) {
  Selectable::onPointerDown(eventData);
  // A click into a field that is still selected after Return ended its edit starts editing again.
  if (!focused_ && eventData.button == PointerButton::Left && isInteractable() && hasSelection()) activateInputField();
  std::size_t index;
  // characterAt is tested last, and index has a value only when it succeeds. Activation puts the
  // caret at the end of the text; the click then moves it.
  if (!focused_ || eventData.button != PointerButton::Left || !characterAt(eventData.position, index)) return;
  buffer_.setCaret(index, shiftHeld());
  caretMoved();
}

void InputField::onBeginDrag(PointerEventData& eventData) { onDrag(eventData); }

void InputField::onDrag(PointerEventData& eventData) {
  std::size_t index;
  if (!focused_ || eventData.button != PointerButton::Left || !characterAt(eventData.position, index)) return;
  // Extends from the anchor the press left: a press at 2 dragged to 5 selects characters 2 to 4.
  buffer_.setCaret(index, true);
  caretMoved();
}

}  // namespace engine::ui

using engine::ui::InputField;

// Values go through the setters, so writing one also runs its effects: a text component, for
// instance, gets its markup turned off.
void InputField::describe(engine::scene::TypeBuilder<InputField>& t) {
  t.base<engine::ui::Selectable>();
  t.property("textComponent", &InputField::textComponent, &InputField::setTextComponent);
  t.property("placeholder", &InputField::placeholder, &InputField::setPlaceholder);
  t.property("text", &InputField::text, &InputField::setTextWithoutNotify);
  t.property("characterLimit", &InputField::characterLimit, &InputField::setCharacterLimit);
  t.property("caretBlinkRate", &InputField::caretBlinkRate, &InputField::setCaretBlinkRate);
  t.property("caretWidth", &InputField::caretWidth, &InputField::setCaretWidth);
  t.property("caretColor", &InputField::caretColor, &InputField::setCaretColor);
  t.property("selectionColor", &InputField::selectionColor, &InputField::setSelectionColor);
  t.field("onValueChanged", &InputField::onValueChanged);
  t.field("onEndEdit", &InputField::onEndEdit);
  t.method("setText", &InputField::setText);
  t.method("activateInputField", &InputField::activateInputField);
}
