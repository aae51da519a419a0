// What a frame draws: textured, vertex-coloured triangles in screen space, grouped into commands.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextureId.h"

namespace engine {

struct Vertex {
  Vec2 position;  // screen space: origin bottom-left, y up, one unit a pixel
  Vec2 uv;        // normalised texture coordinates, origin at the picture's bottom-left
  Color color;
};

// A run of indices drawn with one texture and one clip rectangle.
struct DrawCommand {
  TextureId texture = kWhiteTexture;
  std::optional<Rect> clip;  // screen space; none draws everywhere
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawList {
 public:
  // Empties the list but keeps its memory, so a steady frame allocates nothing.
  void clear();

  // Returns the new vertex's index for addTriangle.
  std::uint32_t addVertex(Vec2 position, Vec2 uv, Color color);
  // A triangle over vertices already added. It joins the last command when texture and clip match.
  void addTriangle(TextureId texture, std::uint32_t a, std::uint32_t b, std::uint32_t c);

  // Clips what follows to `rect` intersected with the current clip, until the matching popClip.
  void pushClip(const Rect& rect);
  void popClip();
  std::optional<Rect> currentClip() const;

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<Rect> clips_;
};

}  // namespace engine
