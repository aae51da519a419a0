// A single-line text input. Selected, it edits: typed text (UTF-8, invalid bytes and control
// characters dropped), Backspace and Delete (one code point, or the selection), Left/Right and
// Home/End (with Shift: select), Ctrl+A, and Ctrl+C / Ctrl+X / Ctrl+V through the clipboard.
// Editing keys repeat while held. Return or losing the selection ends editing with onEndEdit
// (disabling the field ends it quietly); every change of the text raises onValueChanged. The text shows in
// textComponent, the placeholder while it is empty, and a caret (or the selection) in a child of the text. Text longer
// than its rectangle slides sideways while editing so that the caret stays in it, and back to its start when
// editing ends; clip it with a RectMask2D on the field.
#pragma once

#include <string>

#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/KeyRepeat.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEditBuffer.h"

namespace engine::ui {

class InputCaret;

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  static void describe(engine::scene::TypeBuilder<InputField>& t);
  SceneEvent<std::string> onValueChanged;
  SceneEvent<std::string> onEndEdit;

  const std::string& text() const { return buffer_.text(); }
  void setText(std::string text) { assign(std::move(text), true); }
  void setTextWithoutNotify(std::string text) { assign(std::move(text), false); }
  Ref<Text> textComponent() const { return textComponent_; }
  void setTextComponent(Ref<Text> text);
  Ref<Graphic> placeholder() const { return placeholder_; }
  void setPlaceholder(Ref<Graphic> placeholder);
  // Characters (code points) the text may hold; 0: any number.
  int characterLimit() const { return static_cast<int>(buffer_.characterLimit()); }
  void setCharacterLimit(int limit);

  float caretBlinkRate() const { return caretBlinkRate_; }  // blinks per second; 0: steady
  void setCaretBlinkRate(float rate) { caretBlinkRate_ = rate < 0 ? 0 : rate; }
  float caretWidth() const { return caretWidth_; }
  void setCaretWidth(float width) { caretWidth_ = width; }
  const Color& caretColor() const { return caretColor_; }
  void setCaretColor(Color color) { caretColor_ = color; }
  const Color& selectionColor() const { return selectionColor_; }
  void setSelectionColor(Color color) { selectionColor_ = color; }

  // Code point indices into the text; the selection runs between the anchor and the caret.
  std::size_t caretPosition() const { return buffer_.caret(); }
  void setCaretPosition(std::size_t position);
  std::size_t selectionAnchorPosition() const { return buffer_.anchor(); }
  void setSelectionAnchorPosition(std::size_t position);
  void selectAll();

  [[nodiscard]] bool isFocused() const { return focused_; }
  // Starts editing (the caret at the end); selecting the field does this.
  void activateInputField();
  // Ends editing and raises onEndEdit.
  void deactivateInputField();
  // In the blink's visible half while editing without a selection.
  bool caretVisible() const;

  void onSelect(BaseEventData& eventData) override;
  void onDeselect(BaseEventData& eventData) override;
  void onUpdateSelected(BaseEventData& eventData) override;
  void onSubmit(BaseEventData& eventData) override;
  void onPointerDown(PointerEventData& eventData) override;
  void onBeginDrag(PointerEventData& eventData) override;
  void onDrag(PointerEventData& eventData) override;
  void onEndDrag(PointerEventData&) override {}
  void onEnable() override;
  void onDisable() override;

 private:
  void assign(std::string text, bool notify);
  // Shows the text and the placeholder; raises onValueChanged when `notify`.
  void textChanged(bool notify);
  bool editKeys(bool shift);
  bool clipboardKeys();
  void caretMoved();
  // Slides the text so that the caret lies inside the text's rectangle (none while not editing).
  void keepCaretInView();
  void ensureCaret();
  // The character under a screen point, in the text component.
  bool characterAt(Vec2 screen, std::size_t& index) const;

  TextEditBuffer buffer_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Ref<InputCaret> caret_;
  float caretBlinkRate_ = 0.85f;
  float caretWidth_ = 2;
  Color caretColor_{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
  Color selectionColor_{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
  bool focused_ = false;
  bool caretShown_ = false;
  float scrolled_ = 0;  // how far the text has slid left from where its scene placed it
  double blinkStart_ = 0;
  KeyRepeat repeat_;
};

}  // namespace engine::ui
