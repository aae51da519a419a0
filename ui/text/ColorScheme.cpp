#include "ui/text/ColorScheme.h"

#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/ReadContext.h"

namespace DeziDUzadu {

REGISTER_STRUCT(ColorScheme) { t.field("colors", &ColorScheme::colors); }

std::optional<ColorScheme> ColorScheme::load(std::string_view assetPath) {
  const std::string label(assetPath);
  const std::optional<std::string> text = engine::assets::read(assetPath);
  if (!text) {
    engine::log(label + ": cannot be read");
    return std::nullopt;
  }
  engine::scene::Json doc;
  try {
    doc = engine::scene::Json::parse(*text);
  } catch (const engine::scene::Json::exception& e) {
    // Without the library's "[json.exception.parse_error.101] " prefix.
    const std::string what = e.what();
    const std::size_t close = what.find("] ");
    engine::log(label + ": " + (close == std::string::npos ? what : what.substr(close + 2)));
    return std::nullopt;
  }
  engine::scene::ReadContext ctx(nullptr);
  ColorScheme scheme;
  if (!engine::scene::ValueCodec<ColorScheme>::read(doc, scheme, ctx)) {
    engine::log(label + ": " + ctx.error());
    return std::nullopt;
  }
  return scheme;
}

}  // namespace DeziDUzadu
