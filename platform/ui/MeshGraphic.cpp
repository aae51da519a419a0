// MeshGraphic: rebuilding the mesh when it is dirty or the rectangle changed size.
#include "platform/ui/MeshGraphic.h"

#include "platform/core/RectTransform.h"
#include "platform/scene/Registry.h"

namespace engine::ui {

const UIMesh& MeshGraphic::mesh() {
  Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
  if (dirty_ || r != builtFor_) {
    mesh_.clear();
    populateMesh(mesh_);
    builtFor_ = r;
    dirty_ = false;
  }
  return mesh_;
}

}  // namespace engine::ui

void engine::ui::MeshGraphic::describe(engine::scene::TypeBuilder<engine::ui::MeshGraphic>& t) {
  t.base<engine::ui::Graphic>();
}
