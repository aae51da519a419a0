// Sprite: loading a picture's size and border once per path, and its scene-file reader.
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/ReadContext.h"
#include "platform/ui/PngSize.h"

namespace engine::ui {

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
  bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  return std::string(hasExtension ? path.substr(0, dot) : path) + ".sprite.json";
}

SpriteBorder readBorder(const std::string& sidecar) {
  auto text = assets::read(sidecar);
  if (!text) return {};
  std::string fault;
  auto parsed = scene::parseDocument(*text, sidecar, fault);  // refuses a document too large to parse
  const scene::Json json = parsed ? std::move(*parsed) : scene::Json();
  const scene::Json* border = json.is_object() && json.contains("border") ? &json["border"] : nullptr;
  if (!border || !border->is_array() || border->size() != 4 ||
      !std::all_of(border->begin(), border->end(),
                   [](const scene::Json& v) { return v.is_number() && v.get<float>() >= 0; })) {
    log("Sprite border file '" + sidecar + "' is not {\"border\": [left, bottom, right, top]}; no border used");
    return {};
  }
  return {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(), (*border)[3].get<float>()};
}

std::shared_ptr<const Sprite::Data> loadData(std::string_view path) {
  auto data = std::make_shared<Sprite::Data>();
  data->path = std::string(path);
  std::string problem = "not found";
  std::optional<std::filesystem::path> file = assets::find(path);
  std::optional<std::string> bytes = file ? assets::readFile(*file, problem) : std::nullopt;
  std::optional<Vec2> size = bytes ? pngPixelSize(*bytes, &problem) : std::nullopt;
  if (!size) {
    data->problem = "Picture '" + data->path + "' " + problem;
    return data;
  }
  data->pixelSize = *size;
  data->border = readBorder(sidecarPath(path));
  return data;
}

const Sprite::Data& noneData() {
  static const Sprite::Data none;
  return none;
}

}  // namespace

Sprite Sprite::load(std::string_view path, std::string* problem) {
  static std::unordered_map<std::string, std::shared_ptr<const Data>> cache;
  std::string key(path);
  auto it = cache.find(key);
  const bool first = it == cache.end();
  if (first) it = cache.emplace(key, loadData(path)).first;
  const std::string& why = it->second->problem;
  if (problem) *problem = why;
  else if (first && !why.empty()) log(why);
  return Sprite(it->second);
}

const std::string& Sprite::path() const { return (data_ ? *data_ : noneData()).path; }
Vec2 Sprite::pixelSize() const { return (data_ ? *data_ : noneData()).pixelSize; }
const SpriteBorder& Sprite::border() const { return (data_ ? *data_ : noneData()).border; }
bool Sprite::missing() const { return data_ && !data_->problem.empty(); }

}  // namespace engine::ui

bool engine::scene::ValueCodec<engine::ui::Sprite>::read(const Json& j, engine::ui::Sprite& out, ReadContext& ctx) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = {};
    return true;
  }
  std::string path, problem;
  if (!readAssetPath(j, path, "a picture path", ctx)) return false;
  out = engine::ui::Sprite::load(path, &problem);
  return problem.empty() || ctx.fail(problem);
}
