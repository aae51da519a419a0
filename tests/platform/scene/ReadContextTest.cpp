/*
 * Feeds byte strings to printable and compares the results. Whole UTF-8 text comes back unchanged,
 * control characters and line separators turn into their code point in angle brackets, and bytes
 * outside valid UTF-8 turn into one hex mark each.
 */
#include <gtest/gtest.h>

#include "platform/scene/ReadContext.h"

using engine::scene::printable;

namespace {

TEST(Printable, KeepsTextAndWritesOutLineBreaksControlsAndStrayBytes) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // The NUL case passes its length, since a std::string built from a bare literal would end at the
  // first NUL.
  const Case cases[] = {
      {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80 plain", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80 plain"},
      {"a\nb\r\tc", "a<U+000A>b<U+000D><U+0009>c"},
      {std::string("nul\0end", 7), "nul<U+0000>end"},
      {"del\x7F", "del<U+007F>"},
      {"next\xC2\x85line", "next<U+0085>line"},
      {"line\xE2\x80\xA8para\xE2\x80\xA9", "line<U+2028>para<U+2029>"},
      {"Caf\xE9!", "Caf<0xE9>!"},
      {"\xC0\xAF", "<0xC0><0xAF>"},              // an overlong '/'
      {"\xED\xA0\x80", "<0xED><0xA0><0x80>"},    // a surrogate
      {"\xF4\x90\x80\x80", "<0xF4><0x90><0x80><0x80>"},  // beyond U+10FFFF
      {"cut \xE2\x82", "cut <0xE2><0x82>"},
  };
  for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

}  // namespace
