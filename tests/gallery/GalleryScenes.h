// The gallery's scenes as the build list names them, and the log rule of the gallery's tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gallery_testing {

// The names of assets/scenes/build.json, in order (empty, with a test failure, when unreadable).
std::vector<std::string> buildListNames();

// A log line reports a fault when it says, in any letter case, that something failed, cannot be
// done, is missing, unknown, invalid, refused or not there, needs something, or is an error; or
// when a registry reports a name given twice. Status lines of the simulated advertising network,
// which declines requests by design, are news of the running game and no fault; so are an input
// validation's "Valid" and "Invalid".
bool reportsFault(std::string_view line);

}  // namespace gallery_testing
