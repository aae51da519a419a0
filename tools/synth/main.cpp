// synth NAME OUTPUT.wav: renders one of the game's clips to a 16-bit stereo WAV file.
// synth --list: prints the clip names, one a line.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/synth/ClipFiles.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--list") {
    for (const auto& recipe : synth::clipCatalog())
      std::printf("%.*s\n", static_cast<int>(recipe.name.size()), recipe.name.data());
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: synth NAME OUTPUT.wav | synth --list\n");
    return 2;
  }
  std::string_view name = argv[1];
  for (const auto& recipe : synth::clipCatalog()) {
    if (recipe.name != name) continue;
    if (!synth::writeClip(recipe, argv[2])) {
      std::fprintf(stderr, "synth: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "synth: no clip named '%s' (synth --list names them)\n", argv[1]);
  return 2;
}
