/*
 * Resolves asset paths to fonts, pairing a regular face with a bold one where its file loads.
 * Faces are owned by faces_, while Font holds plain pointers into them. Results are remembered in
 * fonts_ under the requested path, fallbacks included, so a failing path is loaded and logged
 * once.
 */
#include "platform/render/detail/FontLibrary.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// "fonts/Sans.ttf" gives "fonts/Sans-Bold.ttf"; a dot before the last slash belongs to a folder,
// so "v1.2/Sans" gives "v1.2/Sans-Bold".
std::string boldPath(std::string_view path) {
  std::size_t dot = path.rfind('.');
  std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) dot = path.size();
  return std::string(path.substr(0, dot)) + "-Bold" + std::string(path.substr(dot));
}

}  // namespace

std::optional<Font> FontLibrary::loadFamily(std::string_view assetPath) {
  auto regular = FontFace::load(assetPath);
  if (!regular) return std::nullopt;
  Font font{regular.get(), nullptr};
  faces_.push_back(std::move(regular));
  // A missing bold face is no failure: font.bold stays null.
  if (auto bold = FontFace::load(boldPath(assetPath))) {
    font.bold = bold.get();
    faces_.push_back(std::move(bold));
  }
  return font;
}

const Font& FontLibrary::defaultFont() {
  if (auto known = fonts_.find(kDefaultFontPath); known != fonts_.end()) return known->second;
  auto font = loadFamily(kDefaultFontPath);
  if (!font) font = loadFamily(kSystemFontPath);
  if (!font) log("Font: cannot load the default font '" + std::string(kDefaultFontPath) + "'; text will not show");
  // When both paths fail, an empty Font is stored, so later calls do not try the files again.
  return fonts_.emplace(std::string(kDefaultFontPath), font.value_or(Font{})).first->second;
}

const Font& FontLibrary::font(std::string_view assetPath) {
  if (auto known = fonts_.find(assetPath); known != fonts_.end()) return known->second;
  auto font = loadFamily(assetPath);
  if (!font) {
    log("Font: cannot load '" + std::string(assetPath) + "'; using the default font");
    // Copies the default's face pointers, so both paths share the same faces.
    font = defaultFont();
  }
  return fonts_.emplace(std::string(assetPath), *font).first->second;
}

const Font& FontLibrary::namedByScene(std::string_view assetPath) {
  if (auto known = fonts_.find(assetPath); known != fonts_.end()) return known->second;
  // Checked before font can open the file; a refused path is remembered with the default font.
  if (Fault outside = assets::outsideRoots(assetPath)) {
    log("Font: " + outside.message() + "; using the default font");
    return fonts_.emplace(std::string(assetPath), defaultFont()).first->second;
  }
  return font(assetPath);
}

}  // namespace engine
