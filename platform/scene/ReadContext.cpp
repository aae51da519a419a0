#include "platform/scene/ReadContext.h"

namespace engine::scene {

std::string describeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
      std::string s = value.dump(-1, ' ', false, Json::error_handler_t::replace);
      return s.size() > 60 ? s.substr(0, 57) + "...\"" : s;
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return value.dump();
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    default: return "an unsupported value";
  }
}

namespace {
std::string hexCode(const char* prefix, char32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
  return out + '>';
}

// The length of the UTF-8 sequence at the start of `text` and its code point; 0 when it is not one.
std::size_t decodeUtf8(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || length > text.size()) return 0;
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}
}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = decodeUtf8(text, code);
    if (length == 0) {
      out += hexCode("<0x", static_cast<unsigned char>(text[0]), 2);
      text.remove_prefix(1);
      continue;
    }
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
    if (control) out += hexCode("<U+", code, 4);
    else out.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

bool ReadContext::fail(std::string message) {
  // Member names and strings of the document may hold line breaks; the message stays one line.
  if (error_.empty()) error_ = printable((pointer_.empty() ? std::string("/") : pointer_) + ": " + message);
  return false;
}

bool ReadContext::expected(std::string_view what, const Json& got) {
  return fail("expected " + std::string(what) + ", got " + describeJson(got));
}

namespace {
// JSON pointer escaping of a member name.
void appendEscaped(std::string& out, std::string_view key) {
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
}
}  // namespace

ReadContext::Step::Step(ReadContext& ctx, std::string_view key) : ctx_(ctx), length_(ctx.pointer_.size()) {
  ctx_.pointer_ += '/';
  appendEscaped(ctx_.pointer_, key);
}

ReadContext::Step::Step(ReadContext& ctx, std::size_t index) : ctx_(ctx), length_(ctx.pointer_.size()) {
  ctx_.pointer_ += '/';
  ctx_.pointer_ += std::to_string(index);
}

bool ReadContext::resolveDeferred() {
  for (auto& d : deferred_) {
    std::string saved = std::move(pointer_);
    pointer_ = d.pointer;
    bool ok = d.resolve(*this);
    pointer_ = std::move(saved);
    if (!ok) {
      if (error_.empty()) fail("reference could not be resolved");
      return false;
    }
  }
  deferred_.clear();
  return true;
}

}  // namespace engine::scene

namespace engine::scene {

std::optional<Json> parseDocument(std::string_view text, const std::string& label, std::string& fault) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Without the library's "[json.exception.parse_error.101] " prefix; what it last read may be any bytes.
    std::string what = e.what();
    auto close = what.find("] ");
    fault = label + ": " + printable(close == std::string::npos ? what : what.substr(close + 2));
    return std::nullopt;
  }
}

}  // namespace engine::scene
