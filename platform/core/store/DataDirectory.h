// Where the game keeps its files on this machine.
#pragma once

#include <filesystem>

namespace engine {

// $REBOUND_DATA_DIR when set, else $XDG_DATA_HOME/rebound (when absolute), else
// ~/.local/share/rebound (relative to the working folder when there is no $HOME).
std::filesystem::path defaultDataDirectory();

// The persistent store's file in a data folder.
std::filesystem::path storeFileIn(const std::filesystem::path& dataDirectory);

}  // namespace engine
