/*
 * Recognises one markup tag at the start of a text: colour, bold, italic or size, opening or
 * closing. The text between the angle brackets is split at the equals sign, the name is looked up,
 * and a value is unquoted and parsed according to the tag's kind. Anything malformed yields no tag
 * at all rather than a partly filled one. Nothing is kept between calls, so matching opening tags
 * with closing ones is left to the caller.
 */
#include "platform/render/detail/RichTextTag.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "platform/core/NumberText.h"

namespace engine {
namespace {

// Takes 0xRRGGBB and gives an opaque colour: 0xFFA500 becomes 1, 165 / 255 (about 0.65) and 0.
constexpr Color rgb(std::uint32_t hex) {
  return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1};
}

// The usual web colour names.
constexpr std::array<std::pair<std::string_view, Color>, 23> kNamedColors{{
    {"aqua", rgb(0x00FFFF)},   {"black", rgb(0x000000)},     {"blue", rgb(0x0000FF)},
    {"brown", rgb(0xA52A2A)},  {"cyan", rgb(0x00FFFF)},      {"darkblue", rgb(0x0000A0)},
    {"fuchsia", rgb(0xFF00FF)}, {"gray", rgb(0x808080)},     {"green", rgb(0x008000)},
    {"grey", rgb(0x808080)},   {"lightblue", rgb(0xADD8E6)}, {"lime", rgb(0x00FF00)},
    {"magenta", rgb(0xFF00FF)}, {"maroon", rgb(0x800000)},   {"navy", rgb(0x000080)},
    {"olive", rgb(0x808000)},  {"orange", rgb(0xFFA500)},    {"pink", rgb(0xFFC0CB)},
    {"purple", rgb(0x800080)}, {"red", rgb(0xFF0000)},       {"silver", rgb(0xC0C0C0)},
    {"white", rgb(0xFFFFFF)},  {"yellow", rgb(0xFFFF00)},
}};

std::optional<std::uint32_t> parseHex(std::string_view digits) {
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // All the digits must be used up: "12G" stops at the G and is refused, as are an empty text and
  // a value too large for 32 bits.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// A tag's value, with or without matching quotes around it.
std::string_view unquote(std::string_view value) {
  // The length test keeps a single quote mark from counting as both its own opening and closing.
  if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<float> parseSize(std::string_view value) {
  const std::optional<float> size = parseFloat(value);
  constexpr float kLargest = 4096;  // also keeps out infinities and NaN
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!size || !(*size > 0 && *size <= kLargest)) return std::nullopt;
  return size;
}

// Names must match exactly, so "B" or "b " is not a tag.
std::optional<RichTextTag::Kind> kindNamed(std::string_view name) {
  if (name == "color") return RichTextTag::Kind::color;
  if (name == "b") return RichTextTag::Kind::bold;
  if (name == "i") return RichTextTag::Kind::italic;
  if (name == "size") return RichTextTag::Kind::size;
  return std::nullopt;
}

}  // namespace

// Accepts # with six or eight hex digits, or a colour name in lower case. Other digit counts are
// refused even when they are valid hex.
std::optional<Color> parseColorValue(std::string_view value) {
  if (value.size() > 1 && value.front() == '#') {
    std::string_view digits = value.substr(1);
    auto hex = parseHex(digits);
    if (!hex) return std::nullopt;
    if (digits.size() == 6) return rgb(*hex);
    // Alpha comes last: #FF000080 splits into the colour 0xFF0000 and alpha 128 / 255, about 0.5.
    if (digits.size() == 8) return rgb(*hex >> 8).withAlpha((*hex & 0xFF) / 255.0f);
    return std::nullopt;
  }
  for (const auto& [name, color] : kNamedColors)
    if (name == value) return color;
  return std::nullopt;
}

std::optional<RichTextTag> parseRichTextTag(std::string_view text) {
  // The first '>' ends the tag, even inside quotes, so a value cannot contain one.
  std::size_t close = text.find('>');
  if (text.empty() || text.front() != '<' || close == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(1, close - 1);
  RichTextTag tag;
  // Counts both brackets, so "<b>" has length 3 and the text after the tag starts at that offset.
  tag.length = close + 1;
  if (!body.empty() && body.front() == '/') {
    // The whole rest must be a name, so a closing tag with a value, such as "</size=3>", is
    // refused.
    auto kind = kindNamed(body.substr(1));
    if (!kind) return std::nullopt;
    tag.kind = *kind;
    tag.closing = true;
    return tag;
  }
  std::size_t equals = body.find('=');
  // Without an equals sign `equals` is npos, and the substring is the whole body.
  auto kind = kindNamed(body.substr(0, equals));
  if (!kind) return std::nullopt;
  tag.kind = *kind;
  bool takesValue = tag.kind == RichTextTag::Kind::color || tag.kind == RichTextTag::Kind::size;
  // A value must be present exactly when the kind needs one: both "<color>" and "<b=1>" are
  // refused. Past this check, `equals` is a real position wherever it is used.
  if (takesValue != (equals != std::string_view::npos)) return std::nullopt;
  if (!takesValue) return tag;
  std::string_view value = unquote(body.substr(equals + 1));
  if (tag.kind == RichTextTag::Kind::color) {
    auto color = parseColorValue(value);
    if (!color) return std::nullopt;
    tag.color = *color;
  } else {
    auto size = parseSize(value);
    if (!size) return std::nullopt;
    tag.size = *size;
  }
  return tag;
}

}  // namespace engine
