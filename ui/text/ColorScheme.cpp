/*
 * Loads a colour scheme by reading the asset's text, parsing it as JSON and decoding that; the
 * first step to fail returns its fault.
 */
#include "ui/text/ColorScheme.h"

#include <string>

#include "platform/core/Assets.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/ValueCodec.h"

namespace DeziDUzadu {

void ColorScheme::describe(engine::scene::StructBuilder<ColorScheme>& t) {
  // The quoted name is the key in stored schemes, independent of the member's name.
  t.field("colors", &ColorScheme::colors);
}

engine::Result<ColorScheme> ColorScheme::load(std::string_view assetPath) {
  const std::string label(assetPath);
  const std::optional<std::string> text = engine::assets::read(assetPath);
  if (!text) return engine::Fault(label + ": cannot be read");
  engine::Result<engine::scene::Json> parsed = engine::scene::parseDocument(*text, label);
  if (!parsed) return parsed.fault();
  engine::scene::ReadContext ctx(nullptr);
  ColorScheme scheme;
  // Decoding fills scheme in place, so a failure discards it, even if partly filled.
  if (!engine::scene::ValueCodec<ColorScheme>::read(*parsed, scheme, ctx)) return ctx.fault(label);
  return scheme;
}

}  // namespace DeziDUzadu
