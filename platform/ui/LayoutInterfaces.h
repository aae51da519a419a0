// Roles in automatic layout. Layout elements report their sizes (min, preferred, flexible);
// controllers set rectangles from them: groups place their children, self controllers (the
// content size fitter) size their own rectangle. A negative size means "not set".
#pragma once

namespace engine::ui {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called children first, before the sizes along that axis are read.
  virtual void calculateLayoutInputHorizontal() {}
  virtual void calculateLayoutInputVertical() {}
  // Sizes are -1 where an element has no say; by default only the preferred ones are given.
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const { return -1; }
  // Among the elements of one object, the highest priority that sets a size decides it.
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  // Called parents first, after every element has calculated its input along that axis.
  virtual void setLayoutHorizontal() = 0;
  virtual void setLayoutVertical() = 0;
};

// Places its object's children.
class ILayoutGroup : public ILayoutController {};

// Sizes its own object's rectangle; runs before the groups of the same object.
class ILayoutSelfController : public ILayoutController {};

// An element that may take itself out of its parent's layout.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
