// Scene files from arbitrary bytes: each is refused with one message line naming the file, or
// loaded; never a crash, a hang or a sanitizer report. The components below carry a field of every
// kind the loader reads, so that mutations reach every field reader, reference and listener.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Utf8.h"
#include "platform/scene/CoreComponents.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"

using namespace engine;

namespace {

// The values leave a gap: 2 and 3 name no lane, and Right's number isn't its place in the list.
enum class Lane { Left = 0, Middle = 1, Right = 4 };

// An interface that references may name instead of a class.
struct Pingable {
  virtual ~Pingable() = default;
  virtual void ping() = 0;
};

// Used in three settings: as a plain field (Probe::home), behind accessors (Probe::goal) and in a
// list inside another struct (Wave::route). Its reference and event are therefore read at
// different depths.
struct Waypoint {
  static void describe(engine::scene::StructBuilder<Waypoint>& t);
  std::string label;
  float pause = 0;
  Vec2 offset;
  std::vector<int> marks;
  Ref<SceneObject> place;
  SceneEvent<> onReached;
};
void Waypoint::describe(engine::scene::StructBuilder<Waypoint>& t) {
  t.field("label", &Waypoint::label);
  t.field("pause", &Waypoint::pause);
  t.field("offset", &Waypoint::offset);
  t.field("marks", &Waypoint::marks);
  t.field("place", &Waypoint::place);
  t.field("onReached", &Waypoint::onReached);
}

// Nests lists of structs: a probe holds waves, each wave a route, and each waypoint on it its own
// marks, reference and event.
struct Wave {
  static void describe(engine::scene::StructBuilder<Wave>& t);
  int count = 0;
  std::array<Color, 2> colors{};
  std::vector<Waypoint> route;
};
void Wave::describe(engine::scene::StructBuilder<Wave>& t) {
  t.field("count", &Wave::count);
  t.field("colors", &Wave::colors);
  t.field("route", &Wave::route);
}

// Offers the loader three ways in: fields set through member pointers, properties that go through
// accessors, and methods that a file's listeners can name. As both a Component and a Pingable it
// can be referred to by either type, and the two bases lie at different addresses within the
// object.
struct Probe : Component, Pingable {
  static void describe(engine::scene::TypeBuilder<Probe>& t);
  bool flag = false;
  int number = 0;
  // The integer fields differ in width and sign, so a number may fit one and not another: 300 fits
  // number but not small, which ends at 255, and -1 fits wide but not huge.
  std::uint8_t small = 0;
  std::int64_t wide = 0;
  std::uint64_t huge = 0;
  unsigned count = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  Vec2 offset;
  Vec3 heading;
  Color tint;
  Rect area;
  Quat turn;
  Lane lane = Lane::Left;
  std::vector<float> samples;
  // Has exactly three elements, unlike the vectors, which take their length from what is put in.
  std::array<int, 3> triple{};
  std::vector<std::string> words;
  std::vector<Lane> lanes;
  Ref<SceneObject> target;
  Ref<Probe> partner;
  Ref<Pingable> pingable;
  std::vector<Ref<Component>> linked;
  Waypoint home;
  std::vector<Wave> waves;
  SceneEvent<> onPing;
  SceneEvent<int> onCount;
  SceneEvent<float> onRatio;
  SceneEvent<bool> onFlag;
  SceneEvent<std::string> onWord;

  float level() const { return level_; }
  // The value passes through clamp01 first, so level() may return something other than what was
  // given.
  void setLevel(float value) { level_ = clamp01(value); }
  const std::vector<Lane>& route() const { return route_; }
  void setRoute(std::vector<Lane> lanes) { route_ = std::move(lanes); }
  const Waypoint& goal() const { return goal_; }
  void setGoal(const Waypoint& goal) { goal_ = goal; }

  void ping() override { ++pings; }
  void addCount(int n) { number += n; }
  void setRatio(float r) { ratio = r; }
  void setFlag(bool b) { flag = b; }
  void setWord(std::string w) { text = std::move(w); }
  void choose(Lane l) { lane = l; }
  void pick(SceneObject* o) { target.reset(o); }

  // Left out of describe(), so it starts at zero and changes only through ping().
  int pings = 0;

 private:
  float level_ = 0;
  std::vector<Lane> route_;
  Waypoint goal_;
};
// A member takes part only if it has a line here, so a new one needs its own. The string is the
// name used for it, which for methods differs from the C++ name: addCount is "Count", apart from
// the field "count".
void Probe::describe(engine::scene::TypeBuilder<Probe>& t) {
  t.field("flag", &Probe::flag);
  t.field("number", &Probe::number);
  t.field("small", &Probe::small);
  t.field("wide", &Probe::wide);
  t.field("huge", &Probe::huge);
  t.field("count", &Probe::count);
  t.field("ratio", &Probe::ratio);
  t.field("precise", &Probe::precise);
  t.field("text", &Probe::text);
  t.field("offset", &Probe::offset);
  t.field("heading", &Probe::heading);
  t.field("tint", &Probe::tint);
  t.field("area", &Probe::area);
  t.field("turn", &Probe::turn);
  t.field("lane", &Probe::lane);
  t.field("samples", &Probe::samples);
  t.field("triple", &Probe::triple);
  t.field("words", &Probe::words);
  t.field("lanes", &Probe::lanes);
  t.field("target", &Probe::target);
  t.field("partner", &Probe::partner);
  t.field("pingable", &Probe::pingable);
  t.field("linked", &Probe::linked);
  t.field("home", &Probe::home);
  t.field("waves", &Probe::waves);
  t.field("onPing", &Probe::onPing);
  t.field("onCount", &Probe::onCount);
  t.field("onRatio", &Probe::onRatio);
  t.field("onFlag", &Probe::onFlag);
  t.field("onWord", &Probe::onWord);
  // The members behind these three are private, so the accessors are the way to them. They repeat
  // kinds that also occur as plain fields: a float, a list of enum values and a struct.
  t.property("level", &Probe::level, &Probe::setLevel);
  t.property("route", &Probe::route, &Probe::setRoute);
  t.property("goal", &Probe::goal, &Probe::setGoal);
  t.method("Ping", &Probe::ping);
  t.method("Count", &Probe::addCount);
  t.method("Ratio", &Probe::setRatio);
  t.method("Flag", &Probe::setFlag);
  t.method("Word", &Probe::setWord);
  t.method("Choose", &Probe::choose);
  t.method("Pick", &Probe::pick);
}

// A component derived from another described component. A Ref<Probe>, such as partner or watched,
// can therefore point to a Tracker too.
struct Tracker : Probe {
  static void describe(engine::scene::TypeBuilder<Tracker>& t);
  Ref<Probe> watched;
  int extra = 0;
};
void Tracker::describe(engine::scene::TypeBuilder<Tracker>& t) {
  // Brings in what Probe describes; the lines below add only the members that Tracker declares
  // itself.
  t.base<Probe>();
  t.field("watched", &Tracker::watched);
  t.field("extra", &Tracker::extra);
}

constexpr std::string_view kLabel = "fuzz.json";

// A refusal is one line of text (which oneLine() leaves as it is) that names the file.
bool isOneLineNamingTheFile(const std::string& message) {
  // The message has to begin with "fuzz.json: ", and passing it through oneLine() must change
  // nothing.
  return message.rfind(std::string(kLabel) + ": ", 0) == 0 && utf8::oneLine(message) == message;
}

// What a game does with a loaded scene: copies its templates and raises its events.
void useLoadedScene(Scene& scene) {
  // The count is read once, so the loop's bound stays fixed while instantiate() adds to the scene.
  for (std::size_t i = 0, n = scene.templateCount(); i < n; ++i) scene.instantiate(*scene.templateAt(i));
  std::vector<Probe*> probes;
  // Searched after the templates are copied, so that probes in the copies can be found as well.
  scene.findObjectsByType<Probe>(probes);
  for (Probe* p : probes) {
    // Each event gets a fixed argument of its own type, so what varies between inputs is the
    // listeners that the file attached.
    p->onPing.invoke();
    p->onCount.invoke(3);
    p->onRatio.invoke(0.5f);
    p->onFlag.invoke(true);
    p->onWord.invoke("word");
    p->home.onReached.invoke();
    for (Wave& wave : p->waves)
      for (Waypoint& point : wave.route) point.onReached.invoke();
  }
}

}  // namespace

// The fuzzer calls this once, before the first input, so the shared registry is filled a single
// time. The enum and the structs are registered ahead of the components whose fields use them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setLogToStderr(false);
  scene::registerCoreComponents(scene::ComponentRegistry::instance());
  // The numbers repeat those of the enum and have to change along with it.
  scene::registerEnum<Lane>("Lane", {{"Left", 0}, {"Middle", 1}, {"Right", 4}});
  scene::registerStruct<Waypoint>();
  scene::registerStruct<Wave>();
  scene::ComponentRegistry::instance().add<Probe>();
  scene::ComponentRegistry::instance().add<Tracker>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Engine engine;  // scene objects need an engine to exist in; one serves every input
  // The input has no terminating zero; the view carries its length instead.
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Each input gets a new scene, destroyed on return, so one file's objects don't stay for the
  // next. The static engine outlives them all.
  Scene scene("fuzz", -1);
  scene.beginBuilding();
  // A fault that tests true means the file was refused, which is a valid outcome as long as its
  // message has the right form.
  if (Fault fault = scene::loadSceneText(scene, text, std::string(kLabel))) {
    if (!isOneLineNamingTheFile(fault.message())) {
      std::fprintf(stderr, "refusal is not one line naming the file: %s\n", fault.message().c_str());
      std::abort();
    }
    return 0;
  }
  useLoadedScene(scene);
  return 0;
}
