// Fonts by asset path, each loaded once; a font that cannot be loaded falls back to the default.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/detail/Font.h"
#include "platform/render/detail/FontFace.h"

namespace engine {

class FontLibrary {
 public:
  // The default font among the assets (copied there from Debian's fonts-dejavu-core at build
  // time), else the system's own, which the browser build packs at the system's path.
  static constexpr std::string_view kDefaultFontPath = "fonts/DejaVuSans.ttf";
  static constexpr std::string_view kSystemFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The bold face is the file named like the font with "-Bold" before the extension, when present.
  const Font& font(std::string_view assetPath);
  // A font that a scene names: as font(), except that a path leaving the asset folders is never
  // opened (one log line, and the default font).
  const Font& namedByScene(std::string_view assetPath);
  const Font& defaultFont();

 private:
  [[nodiscard]] std::optional<Font> loadFamily(std::string_view assetPath);

  std::map<std::string, Font, std::less<>> fonts_;
  std::vector<std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine
