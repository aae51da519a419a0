/*
 * Checks colours kept as bytes: their defaults, their conversion to floats, the forms a scene may
 * write them in and a colour scheme loaded from an asset. Failed reads and loads are checked by
 * what they report as well as by their result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/ReadContext.h"
#include "tests/support/LogCapture.h"
#include "ui/text/ColorScheme.h"
#include "ui/text/ColorWrapper.h"
#include "ui/text/DisplayablePaletteColor.h"

using namespace DeziDUzadu;

namespace {

TEST(ColorRecords, NewRecordsAreOpaqueWhite) {
  EXPECT_EQ(ColorWrapper{}.m_color, (Color32{255, 255, 255, 255}));
  EXPECT_EQ(ColorWrapper{}.m_ColorName, "");
  const DisplayablePaletteColor white;
  EXPECT_EQ(white.colorname, "");
  EXPECT_EQ(static_cast<engine::Color>(white), engine::Color(1, 1, 1, 1));
}

TEST(ColorRecords, APaletteColourBecomesFloatsOfEachByteOver255) {
  // 51 / 255 is 0.2 and 102 / 255 is 0.4; alpha is converted like the other channels.
  const engine::Color c = DisplayablePaletteColor{"Sky", {0, 51, 255, 102}};
  EXPECT_EQ(c, engine::Color(0, 0.2f, 1, 0.4f));
}

TEST(ColorRecords, ScenesWriteByteColoursInHexOrAsNumbers) {
  // Six hex digits or three numbers leave out the alpha, which then reads as 255. The failures are
  // a digit that is not hexadecimal, a number above 255, too few numbers, a fraction and a bare
  // number.
  const struct {
    const char* json;
    bool ok;
    Color32 read;
  } cases[] = {
      {R"("#FF000080")", true, {255, 0, 0, 128}}, {R"("#0a0B0c")", true, {10, 11, 12, 255}},
      {"[1, 2, 3]", true, {1, 2, 3, 255}},        {"[1, 2, 3, 4]", true, {1, 2, 3, 4}},
      {R"("#GG0000")", false, {}},                {"[256, 0, 0]", false, {}},
      {"[1, 2]", false, {}},                      {"[0.5, 0, 0]", false, {}},
      {"12", false, {}},
  };
  for (const auto& c : cases) {
    // A new context for each case, so an error left by one cannot pass for the next one's.
    engine::scene::ReadContext ctx(nullptr);
    Color32 read;
    EXPECT_EQ(engine::scene::ValueCodec<Color32>::read(engine::scene::Json::parse(c.json), read, ctx), c.ok)
        << c.json;
    if (c.ok) EXPECT_EQ(read, c.read) << c.json;
    else EXPECT_TRUE(ctx.error().find("a colour of bytes") != std::string::npos) << ctx.error();
  }
}

TEST(ColorRecords, TheToolkitsColourSchemeIsAnAssetOfNamedColours) {
  const engine::Result<ColorScheme> scheme = ColorScheme::load("schemes/Toolkit.json");
  ASSERT_TRUE(scheme) << scheme.fault().message();
  // Ends the test on a wrong count, because entry 7 is read below.
  ASSERT_EQ(scheme->colors.size(), 8u);
  EXPECT_EQ(scheme->colors[0].m_ColorName, "Ink");
  EXPECT_EQ(scheme->colors[0].m_color, (Color32{0x20, 0x27, 0x33, 0xFF}));
  EXPECT_EQ(scheme->colors[7].m_color.a, 0x80);
}

TEST(ColorRecords, AMissingSchemeIsOneLineNamingIt) {
  // Has to exist before the load, so that it would catch a line logged there.
  testing_support::LogCapture log;
  const engine::Result<ColorScheme> missing = ColorScheme::load("schemes/Missing.json");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.fault().message(), "schemes/Missing.json: cannot be read");
  EXPECT_TRUE(log.lines().empty()) << "the caller tells it";
}

}  // namespace
