/*
 * Assembles WAV bytes from the inside out: littleEndian encodes numbers, chunk adds an identifier
 * and a size, and riff wraps the finished chunks. Nothing is validated, so tests can also describe
 * formats a decoder must refuse.
 */
#include "tests/platform/audio/WavBytes.h"

namespace engine::testing {

std::string littleEndian(std::uint32_t value, int bytes) {
  std::string out;
  // Lowest byte first: 1000 in 4 bytes becomes E8 03 00 00. More than 4 bytes would shift a 32-bit
  // value too far, which is undefined.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return out;
}

std::string chunk(std::string_view id, std::string_view body) {
  std::string out(id);
  out += littleEndian(static_cast<std::uint32_t>(body.size()), 4);
  out += body;
  // The pad byte is not counted in the size written above.
  if (body.size() % 2) out.push_back('\0');
  return out;
}

std::string fmtChunk(const WavFormat& format) {
  std::uint32_t blockAlign = format.channels * (format.bits / 8u);
  std::string body = littleEndian(format.tag, 2) + littleEndian(format.channels, 2) +
                     littleEndian(format.sampleRate, 4) + littleEndian(format.sampleRate * blockAlign, 4) +
                     littleEndian(blockAlign, 2) + littleEndian(format.bits, 2);
  if (format.tag == 0xFFFE) {
    // 22 counts the bytes after it: 2 for the bits, 4 for the zero field, 2 for the tag and 14 for
    // the tail.
    body += littleEndian(22, 2) + littleEndian(format.bits, 2) + littleEndian(0, 4);
    // The sub-format identifier: its tag, then the fixed tail every WAVE sub-format shares.
    body +=
        littleEndian(format.subFormat, 2) + std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  return chunk("fmt ", body);
}

std::string riff(std::string_view chunks) {
  return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + std::string(chunks);
}

std::string wavFile(const WavFormat& format, std::string_view data) {
  return riff(fmtChunk(format) + chunk("data", data));
}

}  // namespace engine::testing
