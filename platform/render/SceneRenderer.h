// Turns the active scene into a frame: the camera's background (a star field that shows the
// camera turning), the world's meshes through the main camera, then the user interface. While it
// exists, user-interface texts are measured with its fonts.
#pragma once

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/MeshPainter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/StarField.h"
#include "platform/render/TextMeasure.h"
#include "platform/render/TextureStore.h"
#include "platform/render/UiPainter.h"

namespace engine {

class Engine;
class Scene;
class MeshRenderer;

class SceneRenderer {
 public:
  // Measures the texts of `engine`'s user interface while it exists.
  explicit SceneRenderer(Engine& engine);
  ~SceneRenderer();
  void render(Scene& scene, RenderBackend& backend);

  TextureStore& textures() { return textures_; }
  FontLibrary& fonts() { return fonts_; }

 private:
  void drawWorld(Scene& scene, Vec2 screen);

  Engine& engine_;
  TextureStore textures_;
  FontLibrary fonts_;
  GlyphAtlas atlas_;
  StarField stars_;
  MeshPainter meshes_;
  UiPainter ui_;
  FontTextMeasurer measurer_;
  DrawList list_;
  std::vector<MeshRenderer*> renderers_;
};

}  // namespace engine
