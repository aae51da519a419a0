// Sprite: loading a picture's size and border once per path, and its scene-file reader.
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/ReadContext.h"
#include "platform/ui/PngSize.h"

namespace engine::ui {

// When problem is set, loadData leaves the size and border at their defaults; path is filled in
// either way.
struct Sprite::Data {
  std::string path;
  Vec2 pixelSize;
  SpriteBorder border;
  std::string problem;  // why the picture cannot be shown; empty when it can
};

namespace {

// "pictures/craft.png" -> "pictures/craft.sprite.json".
std::string sidecarPath(std::string_view path) {
  std::size_t slash = path.rfind('/'), dot = path.rfind('.');
  // A dot counts only after the last slash, so "a.b/craft" becomes "a.b/craft.sprite.json" and the
  // folder name is not cut.
  bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  return std::string(hasExtension ? path.substr(0, dot) : path) + ".sprite.json";
}

SpriteBorder readBorder(const std::string& sidecar) {
  auto text = assets::read(sidecar);
  // The sidecar is optional, so one that cannot be read gives no border and no log line.
  if (!text) return {};
  Result<scene::Json> parsed = scene::parseDocument(*text, sidecar);  // refuses a document too large to parse
  // A failed parse becomes a null value, which fails the checks below and ends in the same log
  // line as a wrong shape.
  const scene::Json json = parsed ? *std::move(parsed) : scene::Json();
  const scene::Json* border = json.is_object() && json.contains("border") ? &json["border"] : nullptr;
  // All or nothing: three numbers, or one negative number among four, discard the whole border.
  if (!border || !border->is_array() || border->size() != 4 ||
      !std::all_of(border->begin(), border->end(),
                   [](const scene::Json& v) { return v.is_number() && v.get<float>() >= 0; })) {
    log("Sprite border file '" + sidecar + "' is not {\"border\": [left, bottom, right, top]}; no border used");
    return {};
  }
  return {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(), (*border)[3].get<float>()};
}

// Never returns null: a failure is recorded in problem, so the cache can hold it like a success.
std::shared_ptr<const Sprite::Data> loadData(std::string_view path) {
  auto data = std::make_shared<Sprite::Data>();
  data->path = std::string(path);
  std::optional<std::filesystem::path> file = assets::find(path);
  // Each step hands on the fault of the one before, so size ends up with the first reason: not
  // found, unreadable or not a usable PNG.
  Result<std::string> bytes = file ? assets::readFile(*file) : Fault("not found");
  Result<Vec2> size = bytes ? pngPixelSize(*bytes) : bytes.fault();
  if (!size) {
    data->problem = "Picture '" + data->path + "' " + size.fault().message();
    return data;
  }
  data->pixelSize = *size;
  data->border = readBorder(sidecarPath(path));
  return data;
}

// A static object, because path() and border() return references that must stay valid for an empty
// Sprite.
const Sprite::Data& noneData() {
  static const Sprite::Data none;
  return none;
}

}  // namespace

// Failed loads are kept too, and this function never removes an entry, so a picture is not read
// again after its first request. Sharing one Data per path is also what lets operator== compare
// pointers.
Sprite Sprite::cached(std::string_view path, bool& first) {
  static std::unordered_map<std::string, std::shared_ptr<const Data>> cache;
  std::string key(path);
  auto it = cache.find(key);
  first = it == cache.end();
  if (first) it = cache.emplace(key, loadData(path)).first;
  return Sprite(it->second);
}

Sprite Sprite::load(std::string_view path) {
  bool first = false;
  Sprite sprite = cached(path, first);
  if (first && sprite.missing()) log(sprite.data_->problem);
  return sprite;
}

Result<Sprite> Sprite::tryLoad(std::string_view path) {
  bool first = false;
  Sprite sprite = cached(path, first);
  // The reason is returned on every call for a missing picture, not just the first.
  if (sprite.missing()) return Fault(sprite.data_->problem);
  return sprite;
}

const std::string& Sprite::path() const { return (data_ ? *data_ : noneData()).path; }
Vec2 Sprite::pixelSize() const { return (data_ ? *data_ : noneData()).pixelSize; }
const SpriteBorder& Sprite::border() const { return (data_ ? *data_ : noneData()).border; }
// An empty Sprite is not missing: it stands for no picture, not for one that failed.
bool Sprite::missing() const { return data_ && !data_->problem.empty(); }

}  // namespace engine::ui

bool engine::scene::ValueCodec<engine::ui::Sprite>::read(const Json& j, engine::ui::Sprite& out, ReadContext& ctx) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = {};
    return true;
  }
  std::string path;
  if (!readAssetPath(j, path, "a picture path", ctx)) return false;
  // tryLoad rather than load, so the reason goes to the read context instead of the log. On
  // failure, out keeps its earlier value.
  engine::Result<engine::ui::Sprite> sprite = engine::ui::Sprite::tryLoad(path);
  if (!sprite) return ctx.fail(sprite.fault().message());
  out = *sprite;
  return true;
}
