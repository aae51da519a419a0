/*
 * Keeps the ordered page list and the current page, and turns each accepted index into a leave
 * call, an enter call and notices to the companions. buildPageList must run before any change can
 * happen, as it fills both lists and sets the current page; onStart does this. changeUp and
 * changeDown only work out a neighbouring index and pass it to changeToPage. Pages call back into
 * the static position helpers to learn where to move, and they share the Blocked flag with the
 * pager.
 */
#include "ui/pages/PageController.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "tween/SceneSingleton.h"

namespace DeziDUzadu {

using engine::Ref;
using engine::Vec3;

void PageController::describe(engine::scene::TypeBuilder<PageController>& t) {
  t.field("leftOrDownPosition", &PageController::leftOrDownPosition);
  t.field("rightOrUpPosition", &PageController::rightOrUpPosition);
  t.field("activePositon", &PageController::activePositon);
  t.field("BlockOnTransition", &PageController::BlockOnTransition);
  t.field("pageOpenOnStart", &PageController::pageOpenOnStart);
  t.field("Blocked", &PageController::Blocked);
  t.method("buildPageList", &PageController::buildPageList);
  t.method("changeToPage", &PageController::changeToPage);
  t.method("changeUp", &PageController::changeUp);
  t.method("changeDown", &PageController::changeDown);
}

int PageController::CurrentPageIndex() const {
  // The index is searched for on each call and not stored, so it stays right when a rebuild
  // changes the order of the pages.
  if (!currentPage) return -1;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i] == currentPage) return static_cast<int>(i);
  return -1;
}

void PageController::setPageOpenOnStart(int value) {
  pageOpenOnStart = value;
  buildPageList(value);
}

void PageController::onStart() { buildPageList(pageOpenOnStart); }

void PageController::buildPageList(int openedPage) {
  pages.clear();
  for (engine::SceneObject* child : GetChildren(object())) {
    IPage* page = child->getComponent<IPage>();
    // Children without an IPage take no index, so page numbers can differ from child positions.
    if (!page) continue;
    pages.emplace_back(page);
    // PageAmount() - 1 is the index of the page just added. With openedPage 1 and three pages,
    // page 0 goes left or down, pages 1 and 2 go right or up, and page 1 is moved to the active
    // position below.
    placePage(*page, PageAmount() - 1 < openedPage ? Place::LeftOrDown : Place::RightOrUp);
  }

  std::vector<IStatusChanged*> companions;
  object().getComponents(companions);
  controllerVisuals.assign(companions.begin(), companions.end());

  if (openedPage < 0)
    engine::log("PageController '" + object().name() + "': cannot open page " + std::to_string(openedPage) +
                "; no page is opened");
  const bool opens = openedPage >= 0 && openedPage < PageAmount();
  if (opens) {
    currentPage = pages[openedPage];
    placePage(*currentPage, Place::Active);
    currentPage->onBecameActive();
  }
  // The current page is set by now, so initialize can already read it, and statusChanged comes
  // after a companion has set itself up. A companion must not rebuild the list from either call,
  // because that reassigns the vector being walked.
  for (const Ref<IStatusChanged>& companion : controllerVisuals) {
    if (!companion) continue;
    companion->initialize();
    if (opens) companion->statusChanged(openedPage);
  }
}

void PageController::changeToPage(int index) {
  IPage* current = currentPage.get();
  if (!current) return;
  // A destroyed page counts as missing, like an index outside the list.
  if (index < 0 || index >= PageAmount() || !pages[index]) {
    // A dragged page that asked for a missing index is put back, even while changes are blocked.
    current->returnToMiddle();
    return;
  }
  // This has to come before the leave call, since the leaving page may set Blocked itself.
  if (BlockOnTransition && Blocked) return;
  // Companions hear of the index while the old page is still current, and also when the index is
  // that of the current page, in which case no page moves.
  informCompanions(index);

  const int cur = CurrentPageIndex();
  IPage* next = pages[index].get();
  if (cur < index) {
    current->leaveDownOrLeft();
    current->onBecameInactive();
    // The switch sits between the two notices, so listeners of the old page still see it as
    // current and those of the new page already see the new one.
    currentPage.reset(next);
    next->onBecameActive();
    next->enterUpOrRight();
  } else if (cur > index) {
    current->leaveUpOrRight();
    current->onBecameInactive();
    currentPage.reset(next);
    next->onBecameActive();
    next->enterDownOrLeft();
  }
}

bool PageController::changeUp() {
  // Without a current page there is no "next" one.
  if (!currentPage) return false;
  const int next = CurrentPageIndex() + 1;
  if (next >= PageAmount()) return false;
  changeToPage(next);
  return true;
}

bool PageController::changeDown() {
  // With no current page this is -2 and is refused below; changeUp needs its own check because -1
  // + 1 would name page 0.
  const int previous = CurrentPageIndex() - 1;
  if (previous < 0) return false;
  changeToPage(previous);
  return true;
}

std::optional<Vec3> PageController::positionOf(Place place) const {
  // Pairs each reference with its field name, so that the log line names the one that is missing.
  const auto [reference, name] = place == Place::LeftOrDown  ? std::pair{&leftOrDownPosition, "leftOrDownPosition"}
                                 : place == Place::RightOrUp ? std::pair{&rightOrUpPosition, "rightOrUpPosition"}
                                                             : std::pair{&activePositon, "activePositon"};
  if (*reference) return (*reference)->position();
  engine::log("PageController '" + object().name() + "': " + name + " is not set");
  return std::nullopt;
}

std::optional<Vec3> PageController::positionFor(const Ref<PageController>& controller, Place place,
                                                const engine::Component& page) {
  if (controller) return controller->positionOf(place);
  engine::log(page.type().name + " '" + page.object().name() + "': its controller is not set");
  return std::nullopt;
}

std::optional<PageController::Path> PageController::pathFor(const Ref<PageController>& controller, Place from,
                                                           Place to, const engine::Component& page) {
  std::optional<Vec3> start = positionFor(controller, from, page);
  if (!start) return std::nullopt;
  // A start position is only found through a set controller, so it can be used directly here.
  std::optional<Vec3> end = controller->positionOf(to);
  if (!end) return std::nullopt;
  return Path{*start, *end};
}

void PageController::placePage(IPage& page, Place place) const {
  if (std::optional<Vec3> position = positionOf(place)) page.pageObject().transform().setPosition(*position);
}

void PageController::informCompanions(int index) const {
  for (const Ref<IStatusChanged>& companion : controllerVisuals)
    if (companion) companion->statusChanged(index);
}

}  // namespace DeziDUzadu
