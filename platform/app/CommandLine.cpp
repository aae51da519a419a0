/*
 * Turns the program's arguments into one AppOptions value, or into the first fault met, worded for
 * the user. A single left-to-right pass matches each argument, takes a value from the next one
 * where the option needs it, and checks it with strict helpers that refuse trailing characters.
 * Rules between two options are checked after the pass, so the order they were given in does not
 * matter. runApp then applies the limits that depend on the program, and draws a seed here when
 * neither the command line nor a replay gave one.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cstring>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

// Succeeds only when the whole text is one number that fits T. Empty text, leading spaces, a plus
// sign and overflow all fail, and a minus sign is taken only for signed types. On failure `out`
// may still have changed: "12x" stores 12 and then fails on the leftover x.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// "WIDTHxHEIGHT", each side from 1 to 16384 points.
bool parseWindowSize(const std::string& text, WindowSize& out) {
  std::size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  // "800x600x2" splits at the first x, and its second part "600x2" is then refused for its
  // trailing characters.
  bool parsed = parseNumber(text.substr(0, cross), out.width) && parseNumber(text.substr(cross + 1), out.height);
  return parsed && out.width >= 1 && out.height >= 1 && out.width <= 16384 && out.height <= 16384;
}

// Takes what std::stod takes, exponents included, so "2e-2" gives 0.02. The comparison with `used`
// refuses a tail: "0.02s" stops after 4 of 5 characters. The range test also turns away "nan" and
// "inf", which std::stod accepts.
bool parseSeconds(const std::string& text, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && out > 0 && out < 10;
  } catch (const std::invalid_argument&) {  // no number
    return false;
  } catch (const std::out_of_range&) {  // beyond a double
    return false;
  }
}

}  // namespace

// One draw fills the upper 32 bits and the other the lower 32. The cast comes before the shift
// because shifting a 32-bit value by 32 is undefined.
std::uint64_t freshSeed() {
  std::random_device entropy;
  return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

Result<AppOptions> parseCommandLine(int argc, const char* const* argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves `i` on to the value, so the loop does not read it again as an option. The value is
    // taken whatever it looks like: "--scene --mute" asks for a scene named "--mute".
    auto value = [&](const char* name) -> Result<std::string> {
      if (i + 1 >= argc) return Fault(std::string(name) + " needs a value");
      return std::string(argv[++i]);
    };
    if (arg == "--headless") o.headless = true;
    else if (arg == "--mute") o.mute = true;
    else if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--frames" || arg == "--at-frame") {
      auto v = value(arg.c_str());
      long n = 0;
      if (!v) return v.fault();
      if (!parseNumber(*v, n) || n < 1)
        return Fault(arg + " needs a whole number of frames from 1, got '" + *v + "'");
      (arg == "--frames" ? o.frames : o.atFrame) = n;
    } else if (arg == "--shrink") {
      auto v = value("--shrink");
      if (!v) return v.fault();
      // Parses straight into the options; a refused number left there does no harm, since the
      // fault is returned in place of `o`.
      if (!parseNumber(*v, o.screenshotShrink) || o.screenshotShrink < 1 || o.screenshotShrink > 16)
        return Fault("--shrink needs a whole number from 1 to 16, got '" + *v + "'");
    } else if (arg == "--dt") {
      auto v = value("--dt");
      if (!v) return v.fault();
      if (!parseSeconds(*v, o.dt))
        return Fault("--dt needs a frame time in seconds (above 0, below 10), got '" + *v + "'");
    } else if (arg == "--seed") {
      auto v = value("--seed");
      if (!v) return v.fault();
      std::uint64_t seed = 0;
      // The type is unsigned, so "-1" is refused rather than wrapped to a huge seed; 0 is a valid
      // seed.
      if (!parseNumber(*v, seed)) return Fault("--seed needs a whole number, got '" + *v + "'");
      o.seed = seed;
    } else if (arg == "--screenshot" || arg == "--data-dir" || arg == "--log" || arg == "--scene" ||
               arg == "--record" || arg == "--replay" || arg == "--movie") {
      auto v = value(arg.c_str());
      if (!v) return v.fault();
      // An empty name would silently mean the working folder or nothing at all.
      if (v->empty()) return Fault(arg + " needs a name, got ''");
      if (arg == "--screenshot") o.screenshot = *v;
      else if (arg == "--data-dir") o.dataDir = *v;
      else if (arg == "--log") o.logFile = *v;
      else if (arg == "--scene") o.scene = *v;
      else if (arg == "--record") o.record = *v;
      else if (arg == "--replay") o.replay = *v;
      else o.movie = *v;
    } else if (arg == "--movie-fps" || arg == "--movie-width") {
      auto v = value(arg.c_str());
      if (!v) return v.fault();
      bool fps = arg == "--movie-fps";
      // Both options share one check: the reference picks the field to fill, and the bounds below
      // follow the same choice.
      int& target = fps ? o.movieFramesPerSecond : o.movieWidth;
      int lowest = fps ? 1 : 16, highest = fps ? 50 : 1080;
      if (!parseNumber(*v, target) || target < lowest || target > highest)
        return Fault(arg + " needs a whole number from " + std::to_string(lowest) + " to " +
                     std::to_string(highest) + ", got '" + *v + "'");
    } else if (arg == "--window") {
      auto v = value("--window");
      if (!v) return v.fault();
      WindowSize size;
      if (!parseWindowSize(*v, size))
        return Fault("--window needs a size WIDTHxHEIGHT (each from 1 to 16384), got '" + *v + "'");
      o.windowSize = size;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fault("unknown option '" + arg + "'");
    } else {
      // Collected without a fault here; runApp refuses the run through unfit, naming the first of
      // them.
      o.arguments.push_back(arg);
    }
  }
  // Equal numbers pass, as frames count from 1 and the last one can be pictured. Without --frames
  // the limit is the program's own default, which unfit checks for a headless run.
  if (o.atFrame && o.frames && *o.atFrame > *o.frames)
    return Fault("--at-frame " + std::to_string(*o.atFrame) + " is past the last frame (--frames " +
                 std::to_string(*o.frames) + ")");
  if (o.record && o.replay) return Fault("--record and --replay cannot be used together");
  return o;
}

// The defaults and limits quoted in this text are written out by hand, so a change to one of them
// must be repeated here.
std::string usage(const std::string& program, const std::string& summary) {
  return "usage: " + program + " [options]\n" + summary +
         "\n"
         "options:\n"
         "  --headless          run without a window (chosen by itself when there is no display)\n"
         "  --frames N          stop after N frames\n"
         "  --dt SECONDS        frame time of a headless run (default 1/60)\n"
         "  --seed N            seed of the random numbers (default: a new one each launch, logged)\n"
         "  --screenshot FILE   write the screen to a PNG file (headless: at the last frame, or --at-frame N)\n"
         "  --at-frame N        frame of the screenshot\n"
         "  --shrink N          make the screenshot N times smaller on each side\n"
         "  --data-dir DIR      folder of the persistent store (default: $XDG_DATA_HOME/rebound in a window;\n"
         "                      a headless run keeps its store in memory)\n"
         "  --scene NAME        start in this scene of the build list\n"
         "  --window WxH        open the window W points wide and H high (default: half the screen); a\n"
         "                      program that fills its window takes that shape headless too\n"
         "  --mute              no sound\n"
         "  --log FILE          also write the log to FILE (added at its end, line by line)\n"
         "  --record FILE       record the run (its input and frame times) into FILE\n"
         "  --replay FILE       replay a recorded run, headless or in a window, checking it matches\n"
         "  --movie FILE.gif    write an animated GIF of the run (a headless run or a replay)\n"
         "  --movie-fps N       frames a second of the movie (default 15)\n"
         "  --movie-width N     width of the movie in pixels (default 270)\n"
         "  --help              this text\n";
}

}  // namespace engine
