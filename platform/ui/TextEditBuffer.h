// The text of an input field while it is edited: valid UTF-8, a caret and a selection anchor
// counted in code points, so that no edit ever splits a character, and an optional limit on
// the number of characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

class TextEditBuffer {
 public:
  const std::string& text() const { return text_; }
  // `utf8` must be valid; it is cut to the limit. The caret and the anchor stay in range.
  void setText(std::string utf8);
  std::size_t length() const { return length_; }
  // 0: no limit.
  std::size_t characterLimit() const { return limit_; }
  void setCharacterLimit(std::size_t limit);

  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }
  // Moves the caret; without `extend` the anchor follows (no selection).
  void setCaret(std::size_t position, bool extend = false);
  void setAnchor(std::size_t position) { anchor_ = position < length_ ? position : length_; }
  [[nodiscard]] bool hasSelection() const { return caret_ != anchor_; }
  std::string selectedText() const;

  // Each returns whether the text changed.
  bool insert(std::string_view printable);  // replaces the selection, up to the limit
  bool backspace();
  bool deleteForward();
  bool deleteSelection();

  void moveLeft(bool extend);
  void moveRight(bool extend);
  void home(bool extend) { setCaret(0, extend); }
  void end(bool extend) { setCaret(length_, extend); }
  void selectAll();

 private:
  void erase(std::size_t from, std::size_t to);
  std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }

  std::string text_;
  std::size_t length_ = 0;
  std::size_t limit_ = 0;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
};

}  // namespace engine::ui
