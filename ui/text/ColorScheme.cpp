/*
 * Loads a colour scheme in three steps: read the asset's text, parse it as JSON, then decode it
 * through the fields that describe registers. The first step that fails logs its reason and ends
 * the load with no scheme, so a caller never gets a partly filled one.
 */
#include "ui/text/ColorScheme.h"

#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/ValueCodec.h"

namespace DeziDUzadu {

void ColorScheme::describe(engine::scene::StructBuilder<ColorScheme>& t) {
  t.field("colors", &ColorScheme::colors);
}

std::optional<ColorScheme> ColorScheme::load(std::string_view assetPath) {
  const std::string label(assetPath);
  const std::optional<std::string> text = engine::assets::read(assetPath);
  if (!text) {
    engine::log(label + ": cannot be read");
    return std::nullopt;
  }
  std::string fault;
  std::optional<engine::scene::Json> parsed = engine::scene::parseDocument(*text, label, fault);
  if (!parsed) {
    // parseDocument was given the label, so its message is logged as it stands; the decoding error
    // further down gets the label put in front.
    engine::log(fault);
    return std::nullopt;
  }
  const engine::scene::Json& doc = *parsed;
  engine::scene::ReadContext ctx(nullptr);
  ColorScheme scheme;
  if (!engine::scene::ValueCodec<ColorScheme>::read(doc, scheme, ctx)) {
    engine::log(label + ": " + ctx.error());
    return std::nullopt;
  }
  return scheme;
}

}  // namespace DeziDUzadu
