// Texts of 100,000 characters that a preset accepts, and the same texts spoiled by one
// character, for the promptness tests and the matching benchmark. Before a fault, the nested
// repetitions of Domain and E-Mail can split such a text in exponentially many ways, which a
// backtracking matcher tries one by one (and recurses once per character).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace long_texts {

constexpr std::size_t kLength = 100000;

// `head`, then as many `unit`s as fit before `tail` in kLength characters; the rest is made up
// with letters right after `head`, which every preset below takes as part of the next label.
inline std::string filled(std::string_view head, std::string_view unit, std::string_view tail) {
  const std::size_t room = kLength - head.size() - tail.size();
  std::string text(head);
  text.append(room % unit.size(), 'a');
  for (std::size_t i = 0; i < room / unit.size(); ++i) text += unit;
  text += tail;
  return text;
}

// "ab-." labels, each of which Domain can split in two ways.
inline std::string domain() { return filled("", "ab-.", "com"); }
// A local part of "a_b." pieces, each of which E-Mail can split in several ways.
inline std::string email() { return filled("", "a_b.", "ab@mail.example.com"); }
inline std::string url() { return filled("http://", "a.", "com"); }

// `text` with the character at `at` replaced by one that no preset takes there.
inline std::string spoiled(std::string text, std::size_t at) {
  text[at] = '!';
  return text;
}

}  // namespace long_texts
