// TextEditBuffer: edits by code point between a caret and an anchor.
#include "platform/ui/TextEditBuffer.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace engine::ui {

void TextEditBuffer::setText(std::string utf8) {
  text_ = std::move(utf8);
  length_ = utf8::characterCount(text_);
  // The limit counts characters while resize takes bytes, so offsetOf converts. With a limit of 3,
  // "héllo" is cut to "hél", which is 4 bytes.
  if (limit_ && length_ > limit_) {
    text_.resize(utf8::offsetOf(text_, limit_));
    length_ = limit_;
  }
  caret_ = std::min(caret_, length_);
  anchor_ = std::min(anchor_, length_);
}

void TextEditBuffer::setCharacterLimit(std::size_t limit) {
  limit_ = limit;
  // Setting the text to itself applies the new limit and pulls the caret and anchor back into
  // range. Raising the limit later does not bring back what was cut.
  setText(std::move(text_));
}

void TextEditBuffer::setCaret(std::size_t position, bool extend) {
  caret_ = std::min(position, length_);
  if (!extend) anchor_ = caret_;
}

std::string TextEditBuffer::selectedText() const {
  std::size_t from = utf8::offsetOf(text_, selectionStart()), to = utf8::offsetOf(text_, selectionEnd());
  return text_.substr(from, to - from);
}

// Expects from <= to <= length_, in characters. Both byte offsets are taken before the text
// changes, and the caret and anchor end together at the gap.
void TextEditBuffer::erase(std::size_t from, std::size_t to) {
  std::size_t a = utf8::offsetOf(text_, from), b = utf8::offsetOf(text_, to);
  text_.erase(a, b - a);
  length_ -= to - from;
  caret_ = anchor_ = from;
}

bool TextEditBuffer::deleteSelection() {
  if (!hasSelection()) return false;
  erase(selectionStart(), selectionEnd());
  return true;
}

bool TextEditBuffer::insert(std::string_view printable) {
  std::size_t count = utf8::characterCount(printable);
  if (limit_) {
    // The selection is about to be replaced, so its characters count as free. With limit 5, length
    // 5 and 2 selected, room is 5 - (5 - 2) = 2, and "abc" goes in as "ab". The subtraction cannot
    // wrap, because setText and insert keep length_ within limit_.
    std::size_t room = limit_ - (length_ - (selectionEnd() - selectionStart()));
    if (count > room) {
      printable = printable.substr(0, utf8::offsetOf(printable, room));
      count = room;
    }
  }
  if (count == 0) return false;  // a full field keeps its selection too
  // Leaves the caret at the start of the removed range, which is where the next line inserts.
  deleteSelection();
  text_.insert(utf8::offsetOf(text_, caret_), printable);
  length_ += count;
  caret_ = anchor_ = caret_ + count;
  return true;
}

bool TextEditBuffer::backspace() {
  if (deleteSelection()) return true;
  if (caret_ == 0) return false;
  erase(caret_ - 1, caret_);
  return true;
}

bool TextEditBuffer::deleteForward() {
  if (deleteSelection()) return true;
  if (caret_ == length_) return false;
  erase(caret_, caret_ + 1);
  return true;
}

// Without extend, a selection collapses to its left end instead of moving one further: with 2 to 5
// selected the caret goes to 2.
void TextEditBuffer::moveLeft(bool extend) {
  if (hasSelection() && !extend)
    setCaret(selectionStart());
  else
    setCaret(caret_ > 0 ? caret_ - 1 : 0, extend);
}

// Mirrors moveLeft. At the end of the text, caret_ + 1 is one too far and setCaret clamps it.
void TextEditBuffer::moveRight(bool extend) {
  if (hasSelection() && !extend)
    setCaret(selectionEnd());
  else
    setCaret(caret_ + 1, extend);
}

void TextEditBuffer::selectAll() {
  anchor_ = 0;
  caret_ = length_;
}

}  // namespace engine::ui
