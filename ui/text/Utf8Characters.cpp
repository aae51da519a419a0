#include "ui/text/Utf8Characters.h"

namespace DeziDUzadu::utf8 {
namespace {

// Continuation bytes (10xxxxxx) never start a character, so cutting before any other byte
// keeps every valid sequence whole.
bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); offset = nextCharacter(text, offset)) ++count;
  return count;
}

std::size_t nextCharacter(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  do ++offset;
  while (offset < text.size() && continues(text[offset]));
  return offset;
}

std::size_t previousCharacter(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  if (offset == 0) return 0;
  do --offset;
  while (offset > 0 && continues(text[offset]));
  return offset;
}

}  // namespace DeziDUzadu::utf8
