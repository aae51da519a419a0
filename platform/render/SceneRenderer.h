// Turns the active scene into a frame: the camera's background (a star field that shows the
// camera turning), the world's meshes through the main camera, then the user interface. While it
// exists, user-interface texts are measured with its fonts.
#pragma once

#include <memory>

namespace engine {

class Engine;
class Scene;
class RenderBackend;

class SceneRenderer {
 public:
  // Measures the texts of `engine`'s user interface while it exists.
  explicit SceneRenderer(Engine& engine);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void render(Scene& scene, RenderBackend& backend);

 private:
  // Its textures, fonts, painters and draw list: the renderer's own workings, which stay out of
  // this header.
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
