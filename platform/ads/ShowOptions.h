// How a show of the second service's placement ended, and the options of a show.
#pragma once

#include <functional>

namespace engine::ads {

enum class ShowResult {
  Failed,    // nothing was shown
  Skipped,   // closed before the end
  Finished,  // watched to the end
};

struct ShowOptions {
  std::function<void(ShowResult)> resultCallback;
};

}  // namespace engine::ads
