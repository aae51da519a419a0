// Sprite: loading a picture's size and border once per path, and its scene-file reader.
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/ui/PngSize.h"

namespace engine::ui {

// What one path loads to. Only loadData fills it, and afterwards it is shared as const by the
// copies of a Sprite, so a change here would show in each of them.
struct Sprite::Data {
  std::string path;
  Vec2 pixelSize;
  SpriteBorder border;
  bool missing = false;
};

namespace {

// "pictures/craft.png" -> "pictures/craft.sprite.json".
std::string sidecarPath(std::string_view path) {
  // A dot counts as the start of an extension only after the last slash. "a.b/craft" has its dot
  // at 1 and its slash at 3, so nothing is cut and the result is "a.b/craft.sprite.json".
  std::size_t slash = path.rfind('/'), dot = path.rfind('.');
  bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  return std::string(hasExtension ? path.substr(0, dot) : path) + ".sprite.json";
}

// The sidecar is optional, so its absence is silent and gives a zero border. A sidecar that exists
// but has the wrong shape is logged and gives a zero border too.
SpriteBorder readBorder(const std::string& sidecar) {
  auto text = assets::read(sidecar);
  if (!text) return {};
  // With exceptions turned off, malformed text gives a discarded value. That is not an object, so
  // it ends in the log line below.
  auto json = scene::Json::parse(*text, nullptr, false);
  const scene::Json* border = json.is_object() && json.contains("border") ? &json["border"] : nullptr;
  if (!border || !border->is_array() || border->size() != 4 ||
      !std::all_of(border->begin(), border->end(),
                   [](const scene::Json& v) { return v.is_number() && v.get<float>() >= 0; })) {
    log("Sprite border file '" + sidecar + "' is not {\"border\": [left, bottom, right, top]}; no border used");
    return {};
  }
  return {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(), (*border)[3].get<float>()};
}

// Does not return null: a file that is absent or not a PNG still gives a Data, with its path set,
// missing true, and size and border left at their defaults.
std::shared_ptr<const Sprite::Data> loadData(std::string_view path) {
  auto data = std::make_shared<Sprite::Data>();
  data->path = std::string(path);
  auto bytes = assets::read(path);
  std::optional<Vec2> size = bytes ? pngPixelSize(*bytes) : std::nullopt;
  if (!size) {
    log(bytes ? "Picture '" + data->path + "' is not a PNG file" : "Picture '" + data->path + "' not found");
    data->missing = true;
    return data;
  }
  data->pixelSize = *size;
  data->border = readBorder(sidecarPath(path));
  return data;
}

// Stands in for the data of an empty Sprite. It is static because path() and border() return
// references into it.
const Sprite::Data& noneData() {
  static const Sprite::Data none;
  return none;
}

}  // namespace

Sprite Sprite::load(std::string_view path) {
  // Entries are never removed. Failed loads are kept as well, so a bad path is read and logged
  // once, and two loads of one path share a pointer, which is what operator== compares. The key is
  // the exact string: another spelling of the same path is a separate entry.
  static std::unordered_map<std::string, std::shared_ptr<const Data>> cache;
  std::string key(path);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, loadData(path)).first;
  return Sprite(it->second);
}

const std::string& Sprite::path() const { return (data_ ? *data_ : noneData()).path; }
Vec2 Sprite::pixelSize() const { return (data_ ? *data_ : noneData()).pixelSize; }
const SpriteBorder& Sprite::border() const { return (data_ ? *data_ : noneData()).border; }
bool Sprite::missing() const { return data_ && data_->missing; }

}  // namespace engine::ui

bool engine::scene::ValueCodec<engine::ui::Sprite>::read(const Json& j, engine::ui::Sprite& out, ReadContext& ctx) {
  // Null and "" are handled before load, which would otherwise look for a file with an empty name
  // and return a missing sprite instead of an empty one.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = {};
    return true;
  }
  if (!j.is_string()) return ctx.expected("a picture path", j);
  out = engine::ui::Sprite::load(j.get<std::string>());
  return true;
}
