// art: draws the game's and the gallery's pictures.
//   art FOLDER [FILE...]   writes every picture into FOLDER; given the file names the build expects,
//                          also fails when they differ from the files written, so the two lists stay in step
//   art --contact FILE     writes an overview of every picture
//   art --app-icon SIZE FILE  writes the installed game's square icon
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "tools/art/AppIcon.h"
#include "tools/art/Catalogue.h"
#include "tools/art/ContactSheet.h"
#include "tools/art/PictureFiles.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: art FOLDER [EXPECTED_FILE...] | art --contact FILE | art --app-icon SIZE FILE\n");
  return 2;
}

// Reports each name of `names` that `others` lacks; true when there is none.
bool allIn(const std::set<std::string>& names, const std::set<std::string>& others, const char* problem) {
  bool all = true;
  for (const std::string& name : names)
    if (!others.contains(name)) {
      std::fprintf(stderr, "art: %s %s\n", name.c_str(), problem);
      all = false;
    }
  return all;
}

int writeAll(const std::filesystem::path& folder, const std::set<std::string>& expected) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "art: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
    return 1;
  }
  std::set<std::string> written;
  for (const art::Picture& picture : art::allPictures()) {
    if (!art::writePicture(picture, folder)) return 1;
    for (const std::string& name : art::fileNames(picture)) written.insert(name);
  }
  if (expected.empty()) return 0;
  bool listed = allIn(written, expected, "is drawn but not listed by the build");
  bool drawn = allIn(expected, written, "is listed by the build but not drawn");
  return listed && drawn ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string first = argv[1];
  if (first == "--contact") {
    if (argc != 3) return usage();
    return art::writePng(art::contactSheet(art::allPictures()), argv[2]) ? 0 : 1;
  }
  if (first == "--app-icon") {
    const int size = argc == 4 ? std::atoi(argv[2]) : 0;
    if (size < 16 || size > 1024) return usage();
    return art::writePng(art::appIcon(size), argv[3]) ? 0 : 1;
  }
  return writeAll(first, std::set<std::string>(argv + 2, argv + argc));
}
