#include "platform/render/SceneRenderer.h"

#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

SceneRenderer::SceneRenderer(Engine& engine)
    : engine_(engine), atlas_(textures_), stars_(7, 600), ui_(textures_, fonts_, atlas_), measurer_(ui_) {
  ui::setTextMeasurer(engine, &measurer_);
}

SceneRenderer::~SceneRenderer() {
  if (&ui::textMeasurer(engine_) == &measurer_) ui::setTextMeasurer(engine_, nullptr);
}

void SceneRenderer::drawWorld(Scene& scene, Vec2 screen) {
  Camera* camera = Camera::main();
  if (!camera) return;
  CameraView view;
  view.position = camera->transform().position();
  view.rotation = camera->transform().rotation();
  view.fieldOfView = camera->fieldOfView;
  view.nearPlane = camera->nearClip;
  view.farPlane = camera->farClip;
  view.screenSize = screen;
  stars_.draw(list_, view);
  renderers_.clear();
  scene.findObjectsByType<MeshRenderer>(renderers_);
  for (MeshRenderer* r : renderers_)
    if (r->isActiveAndEnabled()) meshes_.add(r->mesh(), r->transform().localToWorld(), view);
  meshes_.draw(list_);
}

void SceneRenderer::render(Scene& scene, RenderBackend& backend) {
  Camera* camera = Camera::main();
  backend.beginFrame(camera ? camera->background : Color::black());
  list_.clear();
  drawWorld(scene, backend.screenSize());
  Vec2 screen = backend.screenSize();
  ui_.paint(scene, list_, {0, 0, screen.x, screen.y});
  backend.draw(list_, textures_);
  backend.endFrame();
}

}  // namespace engine
