// Base of custom-drawn graphics (curves, dials, rings, carets): a subclass fills a UIMesh, which
// is kept until the subclass marks it dirty or the rectangle changes size.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIMesh.h"

namespace engine::ui {

class MeshGraphic : public Graphic {
 public:
  static void describe(engine::scene::TypeBuilder<MeshGraphic>& t);
  // The current mesh, rebuilt first when it is out of date.
  const UIMesh& mesh();
  void setMeshDirty() { dirty_ = true; }

 protected:
  // Fills the (cleared) mesh for the current rectangle, in local space.
  virtual void populateMesh(UIMesh& mesh) = 0;

 private:
  UIMesh mesh_;
  Rect builtFor_;
  bool dirty_ = true;
};

}  // namespace engine::ui
