// The program's side of a phone's keyboard. A touch screen shows its keyboard only for an element
// of the page that has the focus, so the page stands in for the input field being edited with an
// element of its own, placed over the field: the page hears where the field is and what it holds,
// and the element's text (a composition included) and selection become the field's. Enter, or the
// keyboard put away, ends the edit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/ScreenFit.h"

namespace engine {

class Scene;
namespace ui {
class InputField;
}

// The field being edited as the page is told of it: where it lies in the window (points, from the
// top left) and its text, caret and selection anchor (in code points).
struct EditedField {
  Rect area;
  std::string text;
  std::size_t caret = 0;
  std::size_t anchor = 0;
  bool operator==(const EditedField&) const = default;
};

// The page's part.
class KeyboardPage {
 public:
  virtual ~KeyboardPage() = default;
  // A field is edited (or changed: moved, its text or caret set by the program).
  virtual void edit(const EditedField& field) = 0;
  // No field is edited any more.
  virtual void end() = 0;
};

class PageKeyboard {
 public:
  explicit PageKeyboard(KeyboardPage& page) : page_(page) {}

  // From the page, between frames: its element's text and selection, and the end of the edit.
  void edited(std::string text, std::size_t caret, std::size_t anchor);
  void finished() { finish_ = true; }

  // Before a frame: what came from the page goes to the field that it stands in for.
  void apply();
  // After a frame: the page hears of the field being edited, of a change to it, or of its end.
  void report(const ScreenFit& fit);

  // Whether a press at `screenPoint` would land on a field that can be edited.
  [[nodiscard]] static bool editableAt(Scene& scene, Vec2 screenPoint);

 private:
  KeyboardPage& page_;
  Ref<ui::InputField> field_;       // the field that the page stands in for
  EditedField shown_;               // what the page's element holds, as far as the program knows
  std::optional<EditedField> edit_; // the page's latest edit, not yet applied
  bool finish_ = false;
};

}  // namespace engine
