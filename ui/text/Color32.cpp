/*
 * Reads a byte colour from a scene's JSON value. A string goes to readHex and any other value to
 * readBytes; both fill a local array that starts as opaque black, and the result is copied out
 * only after the whole value was accepted.
 */
#include "ui/text/Color32.h"

#include <array>
#include <string>

namespace engine::scene {
namespace {

constexpr const char* kExpected = "a colour of bytes (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 255)";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool readHex(const std::string& s, std::array<std::uint8_t, 4>& channels) {
  // Seven or nine characters leave an even number after the '#', so s[i + 1] below stays inside
  // the string.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    const int high = hexDigit(s[i]), low = hexDigit(s[i + 1]);
    if (high < 0 || low < 0) return false;
    // For "4F" this is 4 * 16 + 15 = 79.
    channels[k] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return true;
}

bool readBytes(const Json& j, std::array<std::uint8_t, 4>& channels) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  for (std::size_t k = 0; k < j.size(); ++k) {
    if (!j[k].is_number_integer()) return false;
    // Read wide and checked before narrowing: 256 cast straight to a byte would become 0.
    const auto v = j[k].get<std::int64_t>();
    if (v < 0 || v > 255) return false;
    channels[k] = static_cast<std::uint8_t>(v);
  }
  return true;
}

}  // namespace

bool ValueCodec<DeziDUzadu::Color32>::read(const Json& j, DeziDUzadu::Color32& out, ReadContext& ctx) {
  // Three-channel forms never write the fourth entry, so this 255 becomes their alpha.
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  if (!(j.is_string() ? readHex(j.get<std::string>(), channels) : readBytes(j, channels)))
    return ctx.expected(kExpected, j);
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace engine::scene
