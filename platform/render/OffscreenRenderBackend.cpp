/*
 * Draws lists of textured, coloured triangles into a picture in memory. Each command's texture is
 * first converted to premultiplied pixels, reconverted when its version changes; then its indices
 * are walked, with pairs that form an upright rectangle taking a faster path than single
 * triangles. Both paths pick a halved copy of the texture to suit the scale. Scaled rectangles
 * that stay put from frame to frame are served from a layer cache, which relies on `endFrame`
 * being called after each frame to tell frames apart.
 */
#include "platform/render/OffscreenRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/detail/PremultipliedPicture.h"
#include "platform/render/detail/ScaledLayerCache.h"
#include "platform/render/detail/SoftwareRaster.h"
#include "platform/render/detail/UprightQuad.h"

namespace engine {
namespace {

std::uint32_t premultiplied(Color c) { return premultipliedWord(c.r, c.g, c.b, c.a); }

// A texture converted for the rasteriser, with its halved copies made as they are first needed.
struct TextureLevels {
  // The texture store's version that `levels[0]` was converted from.
  std::uint64_t version = 0;
  std::vector<PremultipliedPicture> levels;
  // How many levels match the current image. `levels` may be longer: those past `made` are left
  // from an earlier version and are overwritten when next needed.
  std::size_t made = 0;

  Vec2 fullSize() const { return {static_cast<float>(levels[0].width), static_cast<float>(levels[0].height)}; }

  // The level to read `texelsPerPixel` source texels to a pixel from. Making a level may move
  // the others: hold no reference to one across this call.
  std::size_t levelFor(float texelsPerPixel) {
    std::size_t level = 0;
    // At 5 texels to a pixel this goes 5, 2.5, 1.25 and settles on level 2. It stops early once
    // either side is down to one pixel.
    while (texelsPerPixel >= 2.0f && levels[level].width > 1 && levels[level].height > 1) {
      texelsPerPixel *= 0.5f;
      ++level;
      if (level >= made) {
        if (levels.size() <= level) levels.emplace_back();
        PremultipliedPicture::halve(levels[level - 1], levels[level]);
        made = level + 1;
      }
    }
    return level;
  }
  // A level's size against the full picture's.
  float scaleOf(std::size_t level) const {
    return static_cast<float>(levels[level].width) / static_cast<float>(levels[0].width);
  }
};

class OffscreenRenderBackend final : public RenderBackend {
 public:
  OffscreenRenderBackend(int width, int height, int shrink)
      : width_(width), height_(height), scale_(1.0f / static_cast<float>(shrink)) {
    // A screen smaller than `shrink` still gets a picture of one pixel. `shrink` must be at least
    // 1 here, which the factory function sees to.
    picture_.width = std::max(1, width / shrink);
    picture_.height = std::max(1, height / shrink);
    picture_.pixels.assign(static_cast<std::size_t>(picture_.width) * picture_.height, 0);
  }

  Vec2 screenSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  void beginFrame(Color background) override {
    SoftwareRaster raster(picture_);
    raster.clear(premultiplied(background));
  }

  void draw(const DrawList& list, const TextureStore& textures) override {
    SoftwareRaster raster(picture_);
    for (const DrawCommand& command : list.commands()) {
      raster.setClip(clipBox(command.clip));
      // Points into `textures_`, which the lookup may resize, so it is good only until the next
      // command's lookup.
      TextureLevels* texture = levelsOf(command.texture, textures);
      std::uint32_t end = command.firstIndex + command.indexCount;
      for (std::uint32_t i = command.firstIndex; i + 3 <= end;) {
        // Tries six indices as a rectangle, then falls back to one triangle and advances by three,
        // so a rectangle that follows a lone triangle is still found. One or two indices left at
        // the end of a command are ignored.
        if (i + 6 <= end)
          if (std::optional<UprightQuad> quad = uprightQuad(list, i)) {
            drawQuad(raster, *quad, command.texture, texture);
            i += 6;
            continue;
          }
        drawTriangle(raster, list, i, texture);
        i += 3;
      }
    }
  }

  void endFrame() override { layers_.endFrame(); }

  Bitmap capture() override {
    Bitmap image;
    picture_.toBitmap(image);
    return image;
  }

 private:
  // Engine screen (y up) to picture pixels (rows from the top).
  Vec2 toPixels(Vec2 p) const { return {p.x * scale_, (static_cast<float>(height_) - p.y) * scale_}; }

  PixelBox clipBox(const std::optional<Rect>& clip) const {
    if (!clip) return {0, 0, picture_.width, picture_.height};
    Vec2 topLeft = toPixels({clip->x, clip->yMax()}), bottomRight = toPixels({clip->xMax(), clip->y});
    // Edges round to the nearest pixel, so two clips that share an edge value meet without a gap
    // or overlap.
    auto whole = [](float pixel) { return static_cast<int>(std::lround(withinRaster(pixel))); };
    return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x), whole(bottomRight.y)};
  }

  // Draws a plain rectangle directly, a textured one either directly or through a cached layer.
  // The cache is passed over where it would gain little: at one texel to a pixel, or for a small
  // area.
  void drawQuad(SoftwareRaster& raster, const UprightQuad& quad, TextureId id, TextureLevels* texture) {
    Vec2 topLeft = toPixels({quad.rect.x, quad.rect.yMax()}), bottomRight = toPixels({quad.rect.xMax(), quad.rect.y});
    if (!texture) {
      raster.fillRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, premultiplied(quad.color));
      return;
    }
    Vec2 full = texture->fullSize();
    float texelsX = quad.uv.width * full.x / (bottomRight.x - topLeft.x);
    float texelsY = quad.uv.height * full.y / (bottomRight.y - topLeft.y);
    // The axis with fewer texels to a pixel decides. At 4 across and 1 down the full picture is
    // kept, since a halved one would lose detail vertically.
    std::size_t level = texture->levelFor(std::min(texelsX, texelsY));
    float w = full.x * texture->scaleOf(level), h = full.y * texture->scaleOf(level);
    // Flips v, because picture rows count from the top: v from 0.25 to 1 becomes rows 0 to 0.75 of
    // the height.
    TexelRect source{quad.uv.x * w, (1 - quad.uv.yMax()) * h, quad.uv.xMax() * w, (1 - quad.uv.y) * h};
    const PremultipliedPicture& picture = texture->levels[level];
    PixelBox box = SoftwareRaster::coveredPixels(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y,
                                                 {0, 0, picture_.width, picture_.height});
    bool oneToOne = std::fabs(texelsX * texture->scaleOf(level) - 1) < 1e-4f &&
                    std::fabs(texelsY * texture->scaleOf(level) - 1) < 1e-4f;
    // An empty box may be inverted by far more than the picture's size: no area of it is taken.
    if (oneToOne || box.empty() || (box.x1 - box.x0) * (box.y1 - box.y0) < ScaledLayerCache::kMinimumPixels) {
      raster.copyRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, picture, source, premultiplied(quad.color));
      return;
    }
    // Holds the exact edges, not only the pixel box, because a shift of part of a pixel changes
    // the sampled result. The version makes a changed texture miss.
    ScaledLayerCache::Key key{id, level, texture->version, source, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    const PremultipliedPicture* layer = layers_.layer(key, box, [&](SoftwareRaster& into) {
      // Rendered with a white tint; the quad's colour is applied when the layer is blitted. A
      // rectangle that only fades or changes colour therefore keeps its layer.
      into.copyRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, picture, source, 0xFFFFFFFFu);
    });
    // No layer yet, as when the rectangle is drawn for the first time, so it is drawn directly
    // this time.
    if (!layer) {
      raster.copyRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, picture, source, premultiplied(quad.color));
      return;
    }
    raster.blit(*layer, box.x0, box.y0, premultiplied(quad.color));
  }

  void drawTriangle(SoftwareRaster& raster, const DrawList& list, std::uint32_t first, TextureLevels* texture) {
    const Vertex* v[3];
    for (int k = 0; k < 3; ++k) v[k] = &list.vertices()[list.indices()[first + k]];
    const PremultipliedPicture* level = nullptr;
    float w = 0, h = 0;
    if (texture) {
      Vec2 full = texture->fullSize();
      // Twice the triangle's area; the factor cancels out in the ratio below.
      auto area = [](Vec2 a, Vec2 b, Vec2 c) { return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); };
      float pixels = area(v[0]->position, v[1]->position, v[2]->position) * scale_ * scale_;
      float texels = area(v[0]->uv, v[1]->uv, v[2]->uv) * full.x * full.y;
      // The root turns an area ratio into texels along one side: 400 texels over 25 pixels is 16,
      // so 4 to a pixel and level 2. A triangle without area takes the full picture, avoiding a
      // division by zero.
      std::size_t index = texture->levelFor(pixels > 0 ? std::sqrt(texels / pixels) : 1.0f);
      level = &texture->levels[index];
      w = full.x * texture->scaleOf(index);
      h = full.y * texture->scaleOf(index);
    }
    RasterCorner corners[3];
    for (int k = 0; k < 3; ++k) {
      Color c = v[k]->color;
      // Corner colours are premultiplied on a 0 to 255 scale: red 1 at alpha 0.5 gives 127.5 for
      // both.
      float a = clamp01(c.a) * 255.0f;
      corners[k] = {toPixels(v[k]->position), {v[k]->uv.x * w, (1 - v[k]->uv.y) * h}, clamp01(c.r) * a,
                    clamp01(c.g) * a, clamp01(c.b) * a, a};
    }
    raster.fillTriangle(corners, level);
  }

  // Null for the white texture, which draws as plain vertex colour.
  TextureLevels* levelsOf(TextureId id, const TextureStore& textures) {
    // An id the store does not have is treated like the white texture and draws in plain colour.
    if (id == kWhiteTexture || id >= textures.count()) return nullptr;
    if (textures_.size() <= id) textures_.resize(id + 1);
    TextureLevels& t = textures_[id];
    // `made` is tested as well because a slot that was never filled has version 0, which alone
    // could pass for a match.
    if (t.made == 0 || t.version != textures.version(id)) {
      if (t.levels.empty()) t.levels.emplace_back();
      PremultipliedPicture::convert(textures.image(id), t.levels[0]);
      t.version = textures.version(id);
      // Only the full picture is current now; this makes `levelFor` rebuild the halved ones on
      // demand.
      t.made = 1;
    }
    // An image without pixels gives null, so the callers never sample or divide by an empty
    // picture.
    return t.levels[0].pixels.empty() ? nullptr : &t;
  }

  int width_, height_;
  float scale_;
  PremultipliedPicture picture_;
  std::vector<TextureLevels> textures_;
  ScaledLayerCache layers_;
};

}  // namespace

std::unique_ptr<RenderBackend> makeOffscreenBackend(int width, int height, int shrink) {
  // A `shrink` of zero or less becomes 1, since the constructor divides by it.
  return std::make_unique<OffscreenRenderBackend>(width, height, std::max(1, shrink));
}

}  // namespace engine
