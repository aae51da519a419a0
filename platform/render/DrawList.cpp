/*
 * Gathers a frame's vertices and indices and batches neighbouring triangles into draw commands.
 * The clip in force when a triangle is added is copied into its command, so later pushes and pops
 * do not affect it.
 */
#include "platform/render/DrawList.h"

#include "platform/core/Log.h"

namespace engine {

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clips_.clear();
}

std::uint32_t DrawList::addVertex(Vec2 position, Vec2 uv, Color color) {
  vertices_.push_back({position, uv, color});
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DrawList::addTriangle(TextureId texture, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::optional<Rect> clip = currentClip();
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;  // nothing of it could show
  auto first = static_cast<std::uint32_t>(indices_.size());
  // Only the last command may grow, since joining an earlier one would change the drawing order.
  // Clips compare by value.
  bool joins = !commands_.empty() && commands_.back().texture == texture && commands_.back().clip == clip &&
               commands_.back().firstIndex + commands_.back().indexCount == first;
  if (!joins) commands_.push_back({texture, clip, first, 0});
  indices_.insert(indices_.end(), {a, b, c});
  commands_.back().indexCount += 3;
}

void DrawList::pushClip(const Rect& rect) {
  // Entries are stored already intersected, so a pop alone restores the outer clip.
  clips_.push_back(clips_.empty() ? rect : clips_.back().intersect(rect));
}

void DrawList::popClip() {
  if (clips_.empty()) {
    log("DrawList: popClip without a matching pushClip");
    return;
  }
  clips_.pop_back();
}

std::optional<Rect> DrawList::currentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

}  // namespace engine
