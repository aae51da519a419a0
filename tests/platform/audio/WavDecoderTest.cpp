/*
 * Feeds decodeWav with WAV files built in memory and checks both outcomes: exact float samples for
 * the supported formats, or a refusal whose message says why. Two tables hold the cases, one of
 * valid formats and one of malformed files, and each has a single parameterised test. Separate
 * tests cover chunk skipping, a false block size and files cut short.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/detail/WavDecoder.h"
#include "tests/platform/audio/WavBytes.h"

namespace engine {
namespace {

using testing::chunk;
using testing::fmtChunk;
using testing::littleEndian;
using testing::riff;
using testing::wavFile;
using testing::WavFormat;

// The expected samples are interleaved, so a stereo case lists left, right, left, right.
struct FormatCase {
  const char* name;
  WavFormat format;
  std::string data;  // raw little-endian samples
  std::vector<float> expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class WavFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WavFormats, DecodesEverySampleExactly) {
  const FormatCase& c = GetParam();
  Result<DecodedWav> decoding = decodeWav(wavFile(c.format, c.data));
  // Must stop here on failure, since the lines below read the decoded value.
  ASSERT_TRUE(decoding) << decoding.fault().message();
  EXPECT_EQ(decoding->channels, c.format.channels);
  EXPECT_EQ(decoding->sampleRate, static_cast<int>(c.format.sampleRate));
  // Exact comparison works because the chosen values have exact float forms. In 16 bits, 0x4000 is
  // 16384 / 32768 = 0.5 and 0x8000 is -1; 8-bit samples are unsigned around 128, so 0xC0 is (192 -
  // 128) / 128 = 0.5.
  EXPECT_EQ(decoding->samples, c.expected);
}

// Each file holds 0, 0.5, -0.5 and -1 (stereo: two frames of them).
INSTANTIATE_TEST_SUITE_P(
    AllFormats, WavFormats,
    ::testing::Values(
        FormatCase{"Unsigned8", {.bits = 8}, std::string("\x80\xC0\x40\x00", 4), {0, 0.5f, -0.5f, -1}},
        FormatCase{"Signed16", {.bits = 16}, std::string("\x00\x00\x00\x40\x00\xC0\x00\x80", 8), {0, 0.5f, -0.5f, -1}},
        FormatCase{"Signed24",
                   {.bits = 24},
                   std::string("\x00\x00\x00\x00\x00\x40\x00\x00\xC0\x00\x00\x80", 12),
                   {0, 0.5f, -0.5f, -1}},
        FormatCase{"Signed32",
                   {.bits = 32},
                   std::string("\x00\x00\x00\x00\x00\x00\x00\x40\x00\x00\x00\xC0\x00\x00\x00\x80", 16),
                   {0, 0.5f, -0.5f, -1}},
        FormatCase{"Float32",
                   {.tag = 3, .bits = 32},
                   std::string("\x00\x00\x00\x00\x00\x00\x00\x3F\x00\x00\x00\xBF\x00\x00\x80\xBF", 16),
                   {0, 0.5f, -0.5f, -1}},
        FormatCase{"Stereo16At22050",
                   {.channels = 2, .sampleRate = 22050, .bits = 16},
                   std::string("\x00\x00\x00\x40\x00\xC0\x00\x80", 8),
                   {0, 0.5f, -0.5f, -1}},
        FormatCase{"Extensible24",
                   {.tag = 0xFFFE, .bits = 24, .subFormat = 1},
                   std::string("\x00\x00\x00\x00\x00\x40\x00\x00\xC0\x00\x00\x80", 12),
                   {0, 0.5f, -0.5f, -1}},
        FormatCase{"ExtensibleFloat",
                   {.tag = 0xFFFE, .bits = 32, .subFormat = 3},
                   std::string("\x00\x00\x00\x00\x00\x00\x00\x3F\x00\x00\x00\xBF\x00\x00\x80\xBF", 16),
                   {0, 0.5f, -0.5f, -1}},
        // Non-finite floats would poison the mix; they read as silence.
        FormatCase{
            "FloatNotFinite", {.tag = 3, .bits = 32}, std::string("\x00\x00\xC0\x7F\x00\x00\x80\x7F", 8), {0, 0}},
        // A trailing partial frame is dropped.
        FormatCase{"PartialFrame", {.channels = 2, .bits = 16}, std::string("\x00\x40\x00\xC0\x00", 5), {0.5f, -0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecoder, SkipsOtherChunksAndOddPadding) {
  // "abc" is three bytes long, and RIFF pads odd chunks to an even length without counting the pad
  // in the size. A decoder that forgot the pad byte would look for the fmt chunk one byte too
  // early.
  std::string chunks = chunk("LIST", "abc") + fmtChunk({.bits = 16}) + chunk("data", std::string("\x00\x40", 2));
  Result<DecodedWav> decoding = decodeWav(riff(chunks));
  ASSERT_TRUE(decoding) << decoding.fault().message();
  EXPECT_EQ(decoding->samples, std::vector<float>{0.5f});
}

struct MalformedCase {
  const char* name;
  std::string bytes;
  const char* error;  // a part of the message
};

// Takes the fmt size separately from the body, so that a file can claim a size it does not have.
// The table uses 0xFFFFFFF0, close enough to the 32-bit limit that adding a small offset in 32
// bits would wrap around and look as if it fits.
std::string header(std::uint32_t fmtSize, std::string_view body) {
  return riff("fmt " + littleEndian(fmtSize, 4) + std::string(body));
}

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedWav : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedWav, IsRefusedWithAReason) {
  Result<DecodedWav> decoding = decodeWav(GetParam().bytes);
  EXPECT_FALSE(decoding);
  // Only a fragment has to match, enough to prove the file was refused for the intended reason and
  // not by some other check.
  EXPECT_NE(decoding.fault().message().find(GetParam().error), std::string::npos) << decoding.fault().message();
}

// The length is given because the first byte is zero: built from the bare literal, the string
// would be empty. As a 16-bit sample it reads 0.5.
const std::string kOneSample = std::string("\x00\x40", 2);

// Most cases spoil one thing in an otherwise valid file. NotRiff swaps the first four bytes; the
// 4000 s case is 4000 one-byte samples at one a second. ExtensibleTooShort cuts the 8-byte chunk
// header off a fmt chunk and keeps 18 bytes of the body, so the tag announces an extension that is
// not there.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedWav,
    ::testing::Values(
        MalformedCase{"Empty", "", "not a RIFF/WAVE"},
        MalformedCase{"NotRiff", "RIFX" + wavFile({}, kOneSample).substr(4), "not a RIFF/WAVE"},
        MalformedCase{"NotWave",
                      std::string("RIFF\x04\x00\x00\x00"
                                  "AVI ",
                                  12),
                      "not a RIFF/WAVE"},
        MalformedCase{"DataLongerThanFile", riff(fmtChunk({}) + "data" + littleEndian(1000, 4) + kOneSample),
                      "claims 1000 bytes"},
        MalformedCase{"FmtLongerThanFile", header(0xFFFFFFF0u, std::string("\x01\x00", 2)), "claims 4294967280 bytes"},
        MalformedCase{"FmtTooShort",
                      riff(chunk("fmt ", std::string("\x01\x00\x01\x00", 4)) + chunk("data", kOneSample)),
                      "is 4 bytes, needs 16"},
        MalformedCase{"NoData", riff(fmtChunk({})), "no 'data'"},
        MalformedCase{"NoFmt", riff(chunk("data", kOneSample)), "no 'fmt '"},
        MalformedCase{"Adpcm", wavFile({.tag = 2, .bits = 4}, kOneSample), "unsupported sample format 2"},
        MalformedCase{"TwelveBits", wavFile({.bits = 12}, kOneSample), "with 12 bits"},
        MalformedCase{"Double", wavFile({.tag = 3, .bits = 64}, std::string(8, '\0')), "with 64 bits"},
        MalformedCase{"ThreeChannels", wavFile({.channels = 3}, std::string(6, '\0')), "channel count 3"},
        MalformedCase{"NoChannels", wavFile({.channels = 0}, kOneSample), "channel count 0"},
        MalformedCase{"RateZero", wavFile({.sampleRate = 0}, kOneSample), "sample rate 0"},
        // At one sample a second, a few kilobytes would last hours, and days once resampled.
        MalformedCase{"LastsLongerThanASoundMay", wavFile({.sampleRate = 1, .bits = 8}, std::string(4000, '\x80')),
                      "it lasts 4000 s, longer than the 300 s a sound may last"},
        MalformedCase{"ExtensibleTooShort",
                      riff(chunk("fmt ", fmtChunk({.tag = 0xFFFE}).substr(8, 18)) + chunk("data", kOneSample)),
                      "extensible"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecoder, LyingBlockSizeIsRefused) {
  std::string fmt = fmtChunk({});
  // Skips the chunk's 8 bytes of id and size, then 12 bytes of fields, to the low byte of the
  // block size. One 16-bit channel takes 2 bytes a frame, so 4 contradicts the other fields.
  fmt[8 + 12] = 4;  // block size of a stereo 16-bit frame in a mono file
  Result<DecodedWav> decoding = decodeWav(riff(fmt + chunk("data", kOneSample)));
  EXPECT_NE(decoding.fault().message().find("block size 4"), std::string::npos) << decoding.fault().message();
}

// Any cut of a valid file is either read or refused; sanitizer builds would catch a read past the end.
TEST(WavDecoder, EveryTruncationIsSafe) {
  std::string file =
      riff(chunk("LIST", "abc") + fmtChunk({.channels = 2, .bits = 24}) + chunk("data", std::string(60, '\x11')));
  // Stops one short of the full size, so each pass is a real cut. Even the longest one is refused:
  // the data chunk comes last and still claims 60 bytes when only 59 are left.
  for (std::size_t size = 0; size < file.size(); ++size) {
    Result<DecodedWav> decoding = decodeWav(std::string_view(file).substr(0, size));
    EXPECT_FALSE(decoding) << "cut at " << size;
  }
  // The uncut file must decode, which shows that the refusals above come from the cutting and not
  // from the file itself.
  EXPECT_TRUE(decodeWav(file));
}

}  // namespace
}  // namespace engine
