/*
 * Keeps the current place in a JSON document while it is read and turns the first fault into a
 * single line naming that place. Step guards lengthen the pointer on entry and cut it back on
 * leaving; fail() puts the pointer before the message, so a fault must be recorded while its steps
 * are alive. Resolvers stored by defer() run later in resolveDeferred(), each under the pointer it
 * was stored with. parseDocument() comes first and yields the document that readers walk.
 */
#include "platform/scene/ReadContext.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace engine::scene {

std::string describeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
      // Invalid UTF-8 is replaced, because dump() would otherwise throw on it.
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

bool ReadContext::fail(std::string message) {
  // Member names and strings of the document may hold line breaks; the message stays one line.
  if (error_.empty()) error_ = utf8::oneLine((pointer_.empty() ? std::string("/") : pointer_) + ": " + message);
  return false;
}

bool ReadContext::expected(std::string_view what, const Json& got) {
  return fail("expected " + std::string(what) + ", got " + describeJson(got));
}

bool ReadContext::outOfRange(const Json& number, double lowest, double highest) {
  const std::string what = "number " + number.dump() + " is out of range";
  // Without a limit the bounds may be those of a float, which long long cannot hold, so no range
  // is named. With a limit of 1,000,000 an int field reports "-1000000 to 1000000".
  if (largestNumber_ == std::numeric_limits<double>::infinity()) return fail(what);
  auto text = [](double bound) { return std::to_string(static_cast<long long>(bound)); };
  const std::string range = text(std::max(lowest, -largestNumber_)) + " to " + text(std::min(highest, largestNumber_));
  return fail(what + " (" + range + ")");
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

// length_ is taken before the key is appended, so the destructor restores the old pointer; guards
// must therefore end in reverse order of creation.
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
    // Goes back to the place where the reference was read, so that a fault names it. A resolver
    // must not call defer(): growing deferred_ would invalidate this loop.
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

Result<Json> parseDocument(std::string_view text, const std::string& label) {
  if (text.size() > kLargestDocument) {
    return Fault(label + ": is larger than " + std::to_string(kLargestDocument >> 20) + " MiB (" +
                 std::to_string(text.size()) + " bytes)");
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Without the library's "[json.exception.parse_error.101] " prefix; what it last read may be any bytes.
    std::string what = e.what();
    auto close = what.find("] ");
    return Fault(label + ": " + utf8::oneLine(close == std::string::npos ? what : what.substr(close + 2)));
  }
}

}  // namespace engine::scene
