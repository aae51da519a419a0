// Rendered frames checked against small reference pictures under reference/.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/render/Bitmap.h"

namespace engine::testing {

// True when every channel of every pixel is within `tolerance` of reference/<name>.png. A
// mismatching frame is written beside the build for a look; with REBOUND_UPDATE_REFERENCES=1 the
// frame becomes the new reference.
::testing::AssertionResult matchesReference(const Bitmap& frame, std::string_view name, int tolerance = 2);

}  // namespace engine::testing
