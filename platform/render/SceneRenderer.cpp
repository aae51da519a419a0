/*
 * Builds one draw list for each frame and hands it to a backend: stars first, then the meshes seen
 * by the main camera, then the user interface on top. Textures, fonts, glyph pages and painters
 * live as long as the renderer, so work such as glyph rasterising carries over between frames. The
 * list is complete before the backend sees it, so texture changes made while painting are already
 * in the store it reads.
 */
#include "platform/render/SceneRenderer.h"

#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextureStore.h"
#include "platform/render/detail/FontLibrary.h"
#include "platform/render/detail/GlyphAtlas.h"
#include "platform/render/detail/MeshPainter.h"
#include "platform/render/detail/StarField.h"
#include "platform/render/detail/TextMeasure.h"
#include "platform/render/detail/UiPainter.h"

namespace engine {

struct SceneRenderer::Parts {
  explicit Parts(Engine& engine)
      : engine(engine), atlas(textures), stars(7, 600), ui(textures, fonts, atlas), measurer(ui) {}
  void drawWorld(Scene& scene, Vec2 screen);

  // Declaration order matters: members are initialised in this order, and the later ones are
  // constructed from `textures`, `fonts`, `atlas` and `ui`. Destruction runs in reverse, so users
  // go before what they use.
  Engine& engine;
  TextureStore textures;
  FontLibrary fonts;
  GlyphAtlas atlas;
  StarField stars;
  MeshPainter meshes;
  UiPainter ui;
  FontTextMeasurer measurer;
  DrawList list;
  std::vector<MeshRenderer*> renderers;
};

SceneRenderer::SceneRenderer(Engine& engine) : parts_(std::make_unique<Parts>(engine)) {
  // The engine gets a pointer into `parts_`, which the destructor has to withdraw.
  ui::setTextMeasurer(engine, &parts_->measurer);
}

SceneRenderer::~SceneRenderer() {
  // Unregisters only if the measurer is still this one; another renderer may have put its own in
  // place since.
  if (&ui::textMeasurer(parts_->engine) == &parts_->measurer) ui::setTextMeasurer(parts_->engine, nullptr);
}

void SceneRenderer::Parts::drawWorld(Scene& scene, Vec2 screen) {
  Camera* camera = Camera::main();
  // Without a main camera neither stars nor meshes are drawn, but `render` still paints the user
  // interface, on black.
  if (!camera) return;
  CameraView view;
  view.position = camera->transform().position();
  view.rotation = camera->transform().rotation();
  view.fieldOfView = camera->fieldOfView;
  view.nearPlane = camera->nearClip;
  view.farPlane = camera->farClip;
  view.screenSize = screen;
  // Goes into the list first because lists are drawn in order, which puts the stars behind
  // everything else.
  stars.draw(list, view);
  renderers.clear();
  scene.findObjectsByType<MeshRenderer>(renderers);
  for (MeshRenderer* r : renderers)
    if (r->isActiveAndEnabled()) meshes.add(r->mesh(), r->transform().localToWorld(), view);
  // One draw after all the meshes are added, so that triangles of different meshes are sorted
  // together by depth.
  meshes.draw(list);
}

void SceneRenderer::render(Scene& scene, RenderBackend& backend) {
  Parts& p = *parts_;
  Camera* camera = Camera::main();
  backend.beginFrame(camera ? camera->background : Color::black());
  p.list.clear();
  p.drawWorld(scene, backend.screenSize());
  Vec2 screen = backend.screenSize();
  p.ui.paint(scene, p.list, {0, 0, screen.x, screen.y});
  backend.draw(p.list, p.textures);
  backend.endFrame();
}

}  // namespace engine
