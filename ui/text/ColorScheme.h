// A data asset of named colours for the scenes, stored as JSON under the assets:
//
//   {"colors": [{"m_ColorName": "Sky", "m_color": "#4FA3E0FF"}, ...]}
//
// No component reads one at run time; tools and scenes that want the names load it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Fault.h"
#include "platform/scene/Describe.h"
#include "ui/text/ColorWrapper.h"

namespace DeziDUzadu {

struct ColorScheme {
  static void describe(engine::scene::StructBuilder<ColorScheme>& t);
  std::vector<ColorWrapper> colors;

  // The scheme stored at `assetPath` ("schemes/Toolkit.json"), or the fault of a missing or faulty
  // file, naming the file, the JSON path and what is wrong.
  static engine::Result<ColorScheme> load(std::string_view assetPath);
};

}  // namespace DeziDUzadu
