// The pager: its direct children that carry an IPage are its pages. It keeps the current page at
// the active position, the pages before it at the down-or-left position and those after it at
// the up-or-right one, and on a change tells the old page to leave and the new one to enter, in
// the direction of the change. Companions on its object (IStatusChanged) hear of every index
// requested or opened. Pages ask it for a change through IChangePage, up their hierarchy.
//
//   pager.changeToPage(2);  // from page 0: page 0 leaves down or left, page 2 enters from up or right
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/scene/Describe.h"
#include "ui/pages/IChangePage.h"
#include "ui/pages/IPage.h"
#include "ui/pages/IStatusChanged.h"

namespace DeziDUzadu {

class PageController : public engine::Component, public IChangePage {
 public:
  static void describe(engine::scene::TypeBuilder<PageController>& t);
  // The three reference positions.
  enum class Place { LeftOrDown, RightOrUp, Active };

 private:
  std::vector<engine::Ref<IPage>> pages;

 public:
  engine::Ref<engine::Transform> leftOrDownPosition;
  engine::Ref<engine::Transform> rightOrUpPosition;
  engine::Ref<engine::Transform> activePositon;

 private:
  engine::Ref<IPage> currentPage;
  std::vector<engine::Ref<IStatusChanged>> controllerVisuals;

 public:
  // Refuse changes while Blocked is set.
  bool BlockOnTransition = false;

 private:
  int pageOpenOnStart = 0;

 public:
  // Held by pages while they animate out.
  bool Blocked = false;

  IPage* CurrentPage() const { return currentPage.get(); }
  int PageAmount() const { return static_cast<int>(pages.size()); }
  // -1 when no page is current.
  int CurrentPageIndex() const;
  int PageOpenOnStart() const { return pageOpenOnStart; }
  // Stores the index and rebuilds the page list with it at once.
  void setPageOpenOnStart(int value);

  void onStart() override;

  // Collects the pages and companions, places the pages around `openedPage` and opens it (a jump,
  // no enter movement). An index not lower than the page count opens nothing; a negative one
  // opens nothing either and is logged.
  void buildPageList(int openedPage);

  // With no current page these change nothing (and changeUp answers false).
  void changeToPage(int index) override;
  bool changeUp() override;
  bool changeDown() override;

  // The world position of the reference object for `place`; nothing, with one log line, when the
  // reference is not set.
  std::optional<engine::Vec3> positionOf(Place place) const;
  // The same for a page's controller, which may be missing too (logged with the page's name).
  [[nodiscard]]
  static std::optional<engine::Vec3> positionFor(const engine::Ref<PageController>& controller, Place place,
                                                 const engine::Component& page);
  // Both ends of a page's movement between two reference positions.
  struct Path {
    engine::Vec3 from, to;
  };
  [[nodiscard]] static std::optional<Path> pathFor(const engine::Ref<PageController>& controller, Place from, Place to,
                                                   const engine::Component& page);

 private:
  void placePage(IPage& page, Place place) const;
  void informCompanions(int index) const;
};

}  // namespace DeziDUzadu
