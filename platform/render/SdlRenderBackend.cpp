/*
 * Draws engine frames into a window through SDL's 2D renderer, as rectangle copies where the
 * geometry allows and as triangles elsewhere. A frame runs beginFrame, draw, endFrame: beginFrame
 * measures the output and refits the engine screen to it, and drawing, clipping and capture
 * convert positions through that same fit. Drawing converts the vertex list first, then takes the
 * commands in order, setting the clip, finding the texture and sorting quads from loose triangles.
 * Textures are uploaded when first drawn and again when the store's version of them changes.
 */
#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/ScreenFit.h"
#include "platform/render/detail/UprightQuad.h"

namespace engine {
namespace {

// SDL's native layout, which every GPU renderer takes without converting.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamping keeps the cast in range and adding a half rounds to nearest: 0.5 becomes 127.5 + 0.5 =
// 128, and 1 becomes 255.5, cut to 255.
std::uint8_t toByte(float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255.0f + 0.5f); }

class SdlRenderBackend final : public WindowRenderBackend {
 public:
  // Owns the renderer.
  SdlRenderBackend(SDL_Renderer* renderer, int width, int height)
      : renderer_(renderer), width_(width), height_(height), fit_(ScreenFit::of(screenSize(), screenSize())) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // Textures go before the renderer, because destroying an SDL renderer frees its textures and
  // would leave these pointers dangling.
  ~SdlRenderBackend() override {
    for (const Uploaded& u : textures_)
      if (u.texture) SDL_DestroyTexture(u.texture);
    SDL_DestroyRenderer(renderer_);
  }
  // A copy would be a second owner, destroying the same renderer and textures again.
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  Vec2 screenSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Fractions are dropped, so 800.7 becomes 800. Call this between frames: the fit is recomputed
  // in beginFrame, while setClip reads the new size at once.
  void setScreenSize(Vec2 size) override {
    width_ = static_cast<int>(size.x);
    height_ = static_cast<int>(size.y);
  }

  void beginFrame(Color background) override {
    int outputWidth = 0, outputHeight = 0;
    // If SDL cannot tell the size, the previous fit stays in use, at first the constructor's fit
    // of the screen to itself.
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) == 0)
      fit_ = ScreenFit::of({static_cast<float>(outputWidth), static_cast<float>(outputHeight)}, screenSize());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // letterbox bars around the engine screen
    SDL_RenderClear(renderer_);
    // Blending is off so that the background replaces the black, alpha included; blended, a
    // translucent background would come out darker and opaque.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, toByte(background.r), toByte(background.g), toByte(background.b),
                           toByte(background.a));
    Rect shown = fit_.areaRect();
    SDL_FRect screen{shown.x, shown.y, shown.width, shown.height};
    SDL_RenderFillRectF(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }

  void draw(const DrawList& list, const TextureStore& textures) override {
    // SDL is y-down with texture rows from the top; the engine is y-up on both counts.
    vertices_.resize(list.vertices().size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
      const Vertex& v = list.vertices()[i];
      Vec2 at = fit_.toArea(v.position);
      // Positions leave toArea already y-down, so just the texture coordinate is flipped here:
      // 0.25 up from the bottom becomes 0.75 down from the top.
      vertices_[i] = {{at.x, at.y},
                      {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)},
                      {v.uv.x, 1.0f - v.uv.y}};
    }
    for (const DrawCommand& command : list.commands()) {
      setClip(command.clip);
      drawCommand(list, command, texture(command.texture, textures));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  }

  void endFrame() override { SDL_RenderPresent(renderer_); }

  // Call this before endFrame, since SDL leaves the back buffer's contents undefined once it has
  // been presented.
  Bitmap capture() override {
    // The drawn area in real pixels: the engine screen, scaled and letterboxed in a window.
    Rect shown = fit_.areaRect();
    SDL_Rect area{static_cast<int>(std::lround(shown.x)), static_cast<int>(std::lround(shown.y)),
                  static_cast<int>(std::lround(shown.width)), static_cast<int>(std::lround(shown.height))};
    // The picture starts out clear at the expected size, and is still returned when the read below
    // fails.
    Bitmap image = Bitmap::filled(area.w, area.h, 0, 0, 0, 0);
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), area.w * 4) != 0)
      log(std::string("Render: cannot read the frame back: ") + SDL_GetError());
    return image;
  }

 private:
  // The renderer's copy of one stored texture, with the store's version at its last upload; a null
  // texture means none exists yet.
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
  };

  // Upright quads, the bulk of any frame, go through rectangle copies: exact texel mapping for
  // small text, and cheaper than geometry in every renderer.
  void drawCommand(const DrawList& list, const DrawCommand& command, SDL_Texture* texture) {
    const std::vector<std::uint32_t>& indices = list.indices();
    // Indices from `pending` up to `i` are triangles passed over but not yet drawn. Take 18
    // indices from 0 with a quad at 3: triangle 0 to 2 is drawn, then the quad, and both marks
    // move to 9.
    std::uint32_t end = command.firstIndex + command.indexCount, pending = command.firstIndex;
    for (std::uint32_t i = command.firstIndex; i + 3 <= end;) {
      // A quad takes six indices and needs a texture to copy from; untextured shapes stay
      // triangles.
      std::optional<UprightQuad> quad = texture && i + 6 <= end ? uprightQuad(list, i) : std::nullopt;
      if (!quad) {
        i += 3;
        continue;
      }
      // Waiting triangles go first, so that blending keeps the list's order.
      drawTriangles(indices, pending, i, texture);
      copyQuad(*quad, texture);
      i += 6;
      pending = i;
    }
    drawTriangles(indices, pending, end, texture);
  }

  void drawTriangles(const std::vector<std::uint32_t>& indices, std::uint32_t first, std::uint32_t end,
                     SDL_Texture* texture) {
    // Nothing is waiting when two quads follow each other or a quad ends the command.
    if (first >= end) return;
    if (texture) {
      SDL_SetTextureColorMod(texture, 255, 255, 255);  // vertex colours alone tint triangles
      SDL_SetTextureAlphaMod(texture, 255);
    }
    // Signed and unsigned ints may alias, and indices never reach 2³¹.
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       reinterpret_cast<const int*>(indices.data()) + first, static_cast<int>(end - first));
  }

  void copyQuad(const UprightQuad& quad, SDL_Texture* texture) {
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Texture rows run from the top, and so does SDL's y.
    int left = static_cast<int>(std::lround(quad.uv.x * textureWidth));
    int right = static_cast<int>(std::lround(quad.uv.xMax() * textureWidth));
    // The upper edge in uv is the smaller row: in a texture 64 rows high, uv from 0.25 to 0.5
    // gives rows 32 to 48.
    int top = static_cast<int>(std::lround((1 - quad.uv.yMax()) * textureHeight));
    int bottom = static_cast<int>(std::lround((1 - quad.uv.y) * textureHeight));
    if (right <= left || bottom <= top) return;
    SDL_Rect source{left, top, right - left, bottom - top};
    Vec2 topLeft = fit_.toArea({quad.rect.x, quad.rect.yMax()});
    SDL_FRect destination{topLeft.x, topLeft.y, quad.rect.width * fit_.scale, quad.rect.height * fit_.scale};
    // A copy has no vertices to carry colour, so the tint is set on the texture itself, and anew
    // each time because quads share textures.
    SDL_SetTextureColorMod(texture, toByte(quad.color.r), toByte(quad.color.g), toByte(quad.color.b));
    SDL_SetTextureAlphaMod(texture, toByte(quad.color.a));
    SDL_RenderCopyF(renderer_, texture, &source, &destination);
  }

  // Nothing is drawn outside the screen: not into the bands beside it, were there any.
  void setClip(const std::optional<Rect>& clip) {
    Rect area = clip ? *clip : Rect{0, 0, screenSize().x, screenSize().y};
    Vec2 topLeft = fit_.toArea({area.x, area.yMax()}), bottomRight = fit_.toArea({area.xMax(), area.y});
    // Edges are rounded rather than sizes, so that clips sharing an edge meet exactly: 10.4 to
    // 20.6 becomes 10 to 21, 11 pixels wide.
    int left = static_cast<int>(std::lround(topLeft.x)), right = static_cast<int>(std::lround(bottomRight.x));
    int top = static_cast<int>(std::lround(topLeft.y)), bottom = static_cast<int>(std::lround(bottomRight.y));
    SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_, &rect);
  }

  // The white texture draws as plain vertex colour, which needs no texture at all.
  SDL_Texture* texture(TextureId id, const TextureStore& textures) {
    if (id == kWhiteTexture || id >= textures.count()) return nullptr;
    // The slot's index is the texture id. The reference below is taken after resizing, which may
    // move the slots.
    if (textures_.size() <= id) textures_.resize(id + 1);
    Uploaded& uploaded = textures_[id];
    if (uploaded.texture && uploaded.version == textures.version(id)) return uploaded.texture;
    const Bitmap& image = textures.image(id);
    int w = 0, h = 0;
    // A changed picture of unchanged size reuses its texture, and just the pixels are written
    // again.
    if (uploaded.texture) SDL_QueryTexture(uploaded.texture, nullptr, nullptr, &w, &h);
    if (!uploaded.texture || w != image.width || h != image.height) {
      if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
      uploaded.texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, image.width,
                                           image.height);
      // The slot now holds null instead of the destroyed texture, so nothing dangles and the next
      // command using this id tries again.
      if (!uploaded.texture) {
        log("Render: cannot create a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
            " texture: " + SDL_GetError());
        return nullptr;
      }
      SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeLinear);
    }
    void* pixels = nullptr;
    int pitch = 0;
    // SDL chooses the row length of the locked memory, which can exceed width × 4, so the
    // conversion must step by `pitch`.
    if (SDL_LockTexture(uploaded.texture, nullptr, &pixels, &pitch) == 0) {
      SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                        kPixelFormat, pixels, pitch);
      SDL_UnlockTexture(uploaded.texture);
    }
    uploaded.version = textures.version(id);
    return uploaded.texture;
  }

  SDL_Renderer* renderer_;
  // The engine screen's logical size, not window pixels. Declared before `fit_`, whose initialiser
  // reads both through screenSize().
  int width_, height_;
  ScreenFit fit_;  // the engine screen inside the renderer's output, refreshed every frame
  // The current list's vertices in output pixels, in list order so that its indices still apply;
  // kept between draws to reuse the memory.
  std::vector<SDL_Vertex> vertices_;
  std::vector<Uploaded> textures_;
};

}  // namespace

Result<std::unique_ptr<WindowRenderBackend>> makeWindowBackend(SDL_Window* window, int width, int height) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The second try drops both demands, so SDL may choose any driver, even a software one, and
  // presenting may no longer wait for the display.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return Fault(std::string("Render: cannot create a renderer for the window: ") + SDL_GetError());
  // No SDL logical size: it would rewrite the mouse and touch events too, which the window maps
  // through the same ScreenFit that draws.
  return std::unique_ptr<WindowRenderBackend>(std::make_unique<SdlRenderBackend>(renderer, width, height));
}

}  // namespace engine
