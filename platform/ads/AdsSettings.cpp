/*
 * Turns the ads settings file into an AdsSettings value, or into a fault that names the place in
 * the document. The describe functions tie JSON keys to members, the codec fills the value through
 * them, and checkValues then tests ranges and formats that the types alone cannot express.
 * readAdsSettings joins these steps for a given text; adsSettings() applies it to the settings
 * file once and keeps the result for the life of the program.
 */
#include "platform/ads/AdsSettings.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/ValueCodec.h"

namespace engine::ads {

// The names here are the keys of the JSON document. checkValues spells the same keys in its paths,
// so a renamed field has to change in both places.
void AdUnitIds::describe(engine::scene::StructBuilder<AdUnitIds>& t) {
  t.field("android", &AdUnitIds::android);
  t.field("other", &AdUnitIds::other);
  t.field("test", &AdUnitIds::test);
}
void SecondsRange::describe(engine::scene::StructBuilder<SecondsRange>& t) {
  t.field("min", &SecondsRange::min);
  t.field("max", &SecondsRange::max);
}
void Reward::describe(engine::scene::StructBuilder<Reward>& t) {
  t.field("type", &Reward::type);
  t.field("amount", &Reward::amount);
}
void SimulatedUser::describe(engine::scene::StructBuilder<SimulatedUser>& t) {
  // The enum is registered ahead of the field that uses it. The file gives one of these words, and
  // each number must match the enumerator it stands for.
  scene::registerEnum<UserBehaviour>("UserBehaviour",
                                     {{"watch", 0}, {"closeEarly", 1}, {"clickThrough", 2}, {"none", 3}});
  t.field("behaviour", &SimulatedUser::behaviour);
  t.field("reactionTime", &SimulatedUser::reactionTime);
}
void AdNetworkSettings::describe(engine::scene::StructBuilder<AdNetworkSettings>& t) {
  t.field("seed", &AdNetworkSettings::seed);
  t.field("loadLatency", &AdNetworkSettings::loadLatency);
  t.field("fillRate", &AdNetworkSettings::fillRate);
  t.field("interstitialCloseDelay", &AdNetworkSettings::interstitialCloseDelay);
  t.field("rewardDuration", &AdNetworkSettings::rewardDuration);
  t.field("reward", &AdNetworkSettings::reward);
  t.field("advertisers", &AdNetworkSettings::advertisers);
  t.field("videoPlacements", &AdNetworkSettings::videoPlacements);
  t.field("defaultPlacement", &AdNetworkSettings::defaultPlacement);
  t.field("user", &AdNetworkSettings::user);
}
void AdsSettings::describe(engine::scene::StructBuilder<AdsSettings>& t) {
  t.field("allowAds", &AdsSettings::allowAds);
  t.field("testAds", &AdsSettings::testAds);
  t.field("banner", &AdsSettings::banner);
  t.field("interstitial", &AdsSettings::interstitial);
  t.field("rewarded", &AdsSettings::rewarded);
  t.field("testDevice", &AdsSettings::testDevice);
  t.field("keyword", &AdsSettings::keyword);
  t.field("videoGameId", &AdsSettings::videoGameId);
  t.field("network", &AdsSettings::network);
}

namespace {

using scene::Json;
using scene::ReadContext;
using Path = std::initializer_list<std::string_view>;

// The ranges of the numbers, as AdsSettings.h states them beside each setting.
constexpr float kLongestWait = 60;           // seconds: a load, the close button, a reaction
// The messages in checkValues write these limits out as text, so a changed limit needs its wording
// changed as well.
constexpr float kLongestRewardedAd = 300;    // seconds
constexpr double kLargestRewardAmount = 1e6;

// Both ends count as inside. A NaN fails both comparisons and is refused.
bool within(double value, double low, double high) { return value >= low && value <= high; }

bool digits(std::string_view text, std::size_t count) {
  // The characters are taken as unsigned because isdigit is undefined for negative values, which a
  // plain char can hold.
  return text.size() == count && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The network's form: "ca-app-pub-" + 16-digit publisher + "/" + 10-digit unit.
bool isAdUnitId(std::string_view id) {
  constexpr std::string_view prefix = "ca-app-pub-";
  // The length must be 11 + 16 + 1 + 10 = 38. Testing it first keeps the fixed positions below in
  // range: 27 characters remain after the prefix, with the slash at index 16.
  if (id.size() != prefix.size() + 16 + 1 + 10 || !id.starts_with(prefix)) return false;
  id.remove_prefix(prefix.size());
  return digits(id.substr(0, 16), 16) && id[16] == '/' && digits(id.substr(17), 10);
}

bool isDeviceId(std::string_view id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Records `expected` as the fault at `path`, quoting what the document holds there.
bool faultAt(ReadContext& ctx, const Json& at, const std::string_view* key, const std::string_view* end,
             std::string_view expected) {
  // Each call handles one key and recurses for the rest. The steps of all outer calls are still
  // alive when the fault is recorded here, so it carries the whole path: for {"network",
  // "fillRate"} both keys have been entered by then.
  if (key == end) return ctx.expected(expected, at);
  ReadContext::Step step(ctx, *key);
  // A value that is not an object cannot hold the key, so it is treated like an object that lacks
  // it.
  auto found = at.is_object() ? at.find(std::string(*key)) : at.end();
  if (found == at.end()) {
    if (key + 1 == end) return ctx.fail("expected " + std::string(expected) + ", but it is missing");
    // When a key in the middle is missing, the walk goes on with an empty value, so the fault
    // still names the full path. Without "network" in the document, the fault for its fill rate is
    // reported at "fillRate" as missing.
    return faultAt(ctx, Json(), key + 1, end, expected);
  }
  return faultAt(ctx, *found, key + 1, end, expected);
}

// Costs nothing when the check holds; the document is only walked on a failure.
bool require(bool ok, ReadContext& ctx, const Json& doc, Path path, std::string_view expected) {
  return ok || faultAt(ctx, doc, path.begin(), path.end(), expected);
}

// The tests look at the values already read, while the document serves to quote what was written.
// Checking stops at the first failure, so the context receives a single fault from here.
bool checkValues(const AdsSettings& s, const Json& doc, ReadContext& ctx) {
  constexpr std::string_view adUnit = "an ad unit identifier \"ca-app-pub-<16 digits>/<10 digits>\"";
  const std::pair<std::string_view, const AdUnitIds*> formats[] = {
      {"banner", &s.banner}, {"interstitial", &s.interstitial}, {"rewarded", &s.rewarded}};
  for (const auto& [format, ids] : formats)
    if (!require(isAdUnitId(ids->android), ctx, doc, {format, "android"}, adUnit) ||
        !require(isAdUnitId(ids->other), ctx, doc, {format, "other"}, adUnit) ||
        !require(isAdUnitId(ids->test), ctx, doc, {format, "test"}, adUnit))
      return false;
  const AdNetworkSettings& n = s.network;
  const auto& placements = n.videoPlacements;
  // An empty list fails here too, since none_of alone would accept it.
  bool namedPlacements = !placements.empty() && std::none_of(placements.begin(), placements.end(),
                                                             [](const std::string& p) { return p.empty(); });
  // The order matters for the latency. Once the minimum is known to be in range, the maximum is
  // compared with it and then with the limit: 5 and 3 fail as "at least the minimum latency", 5
  // and 90 as "0 to 60 seconds".
  return require(isDeviceId(s.testDevice), ctx, doc, {"testDevice"}, "a device identifier of 32 hexadecimal digits") &&
         require(!s.keyword.empty(), ctx, doc, {"keyword"}, "a targeting keyword") &&
         require(digits(s.videoGameId, 7), ctx, doc, {"videoGameId"}, "a game identifier of 7 digits") &&
         require(within(n.loadLatency.min, 0, kLongestWait), ctx, doc, {"network", "loadLatency", "min"},
                 "0 to 60 seconds") &&
         require(n.loadLatency.max >= n.loadLatency.min, ctx, doc, {"network", "loadLatency", "max"},
                 "at least the minimum latency") &&
         require(n.loadLatency.max <= kLongestWait, ctx, doc, {"network", "loadLatency", "max"}, "0 to 60 seconds") &&
         require(within(n.fillRate, 0, 1), ctx, doc, {"network", "fillRate"}, "a share from 0 to 1") &&
         require(within(n.interstitialCloseDelay, 0, kLongestWait), ctx, doc, {"network", "interstitialCloseDelay"},
                 "0 to 60 seconds") &&
         require(within(n.rewardDuration, 0, kLongestRewardedAd), ctx, doc, {"network", "rewardDuration"},
                 "0 to 300 seconds") &&
         require(within(n.reward.amount, 0, kLargestRewardAmount), ctx, doc, {"network", "reward", "amount"},
                 "an amount from 0 to 1000000") &&
         require(!n.advertisers.empty(), ctx, doc, {"network", "advertisers"}, "at least one advertiser title") &&
         require(namedPlacements, ctx, doc, {"network", "videoPlacements"}, "a list of placement names") &&
         require(std::find(placements.begin(), placements.end(), n.defaultPlacement) != placements.end(), ctx, doc,
                 {"network", "defaultPlacement"}, "one of the video placements") &&
         require(within(n.user.reactionTime, 0, kLongestWait), ctx, doc, {"network", "user", "reactionTime"},
                 "0 to 60 seconds");
}

// The settings file is the ads layer's own: its records are registered on the first read.
bool registerSettingsRecords() {
  // Records used as fields come before the records that hold them.
  scene::registerStruct<AdUnitIds>();
  scene::registerStruct<SecondsRange>();
  scene::registerStruct<Reward>();
  scene::registerStruct<SimulatedUser>();
  scene::registerStruct<AdNetworkSettings>();
  scene::registerStruct<AdsSettings>();
  return true;
}

}  // namespace

Result<AdsSettings> readAdsSettings(std::string_view text, const std::string& label) {
  Result<Json> parsed = scene::parseDocument(text, label);
  if (!parsed) return parsed.fault();
  // A local static is initialised once, even with several threads calling, so repeated reads do
  // not register the records again. It has to stand before the codec below, which works on the
  // registered types.
  [[maybe_unused]] static const bool registered = registerSettingsRecords();
  const Json& doc = *parsed;
  ReadContext ctx(nullptr);
  AdsSettings read;
  // The values are checked only after a complete read. Whichever step fails has left its fault in
  // the context, and the label says which document it came from.
  if (!scene::ValueCodec<AdsSettings>::read(doc, read, ctx) || !checkValues(read, doc, ctx)) return ctx.fault(label);
  return read;
}

const AdsSettings& adsSettings() {
  // The file is read on the first call only, so later edits to it have no effect until the program
  // restarts.
  static const AdsSettings settings = [] {
    constexpr const char* path = "settings/ads.json";
    const auto file = assets::find(path);
    Result<std::string> text = file ? assets::readFile(*file) : Fault("cannot be read");
    if (!text) {
      log(std::string(path) + ": " + text.fault().message() + "; ads are off");
      // A failure gives default settings as a whole and never a half-read mixture, and callers get
      // a usable reference in either case.
      return AdsSettings{};
    }
    Result<AdsSettings> read = readAdsSettings(*text, path);
    if (!read) {
      log(read.fault().message() + "; ads are off");
      return AdsSettings{};
    }
    return *std::move(read);
  }();
  return settings;
}

}  // namespace engine::ads
