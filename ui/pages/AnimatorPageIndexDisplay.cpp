/*
 * Keeps a list of marker animators in step with the pager's page count and moves one highlight
 * among them. initialize() checks the template and container, finds the pager, trims or extends
 * the list at its end, then highlights the current page. Later, statusChanged() moves the
 * highlight, while a marker's click goes to the pager.
 */
#include "ui/pages/AnimatorPageIndexDisplay.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"

namespace DeziDUzadu {

using engine::Animator;
using engine::Ref;

void AnimatorPageIndexDisplay::describe(engine::scene::TypeBuilder<AnimatorPageIndexDisplay>& t) {
  t.field("indexContainer", &AnimatorPageIndexDisplay::indexContainer);
  t.field("indexTemplate", &AnimatorPageIndexDisplay::indexTemplate);
  t.field("animatorBoolAlias", &AnimatorPageIndexDisplay::animatorBoolAlias);
}

void AnimatorPageIndexDisplay::initialize() {
  if (!indexTemplate || !canMakeMarkers()) return;
  controller.reset(getComponent<PageController>());
  if (!controller) {
    engine::log("AnimatorPageIndexDisplay '" + object().name() + "': no PageController on its object");
    return;
  }
  const int pages = controller->PageAmount();
  const int markers = static_cast<int>(indexObjects.size());
  if (pages == markers) return;

  // With 5 markers and 3 pages, markers 3 and 4 are destroyed here and their entries dropped by
  // the resize; from 3 to 5, addMarker runs for 3 and 4. Surviving markers keep their index, so
  // the page number captured by their click listeners stays right.
  for (int i = pages; i < markers; ++i)
    if (indexObjects[i]) object().scene().destroy(indexObjects[i]->object());
  if (markers > pages) indexObjects.resize(pages);
  for (int i = markers; i < pages; ++i) addMarker(i);

  // Needed before highlight(), which uses the hash to address the parameter.
  boolID = Animator::stringToHash(animatorBoolAlias);
  const int current = controller->CurrentPageIndex();
  highlight(current >= 0 && current < pages ? indexObjects[current] : nullptr);
}

void AnimatorPageIndexDisplay::statusChanged(int newStatus) {
  highlight(newStatus >= 0 && newStatus < static_cast<int>(indexObjects.size()) ? indexObjects[newStatus] : nullptr);
}

// Dereferences indexTemplate, so the caller must test that first; only the first fault found is
// logged.
bool AnimatorPageIndexDisplay::canMakeMarkers() const {
  const char* fault = nullptr;
  if (!indexContainer) fault = "indexContainer is not set";
  else if (!indexTemplate->getComponent<Animator>()) fault = "the marker template has no Animator";
  else if (!indexTemplate->getComponent<engine::ui::Button>()) fault = "the marker template has no Button";
  if (fault) engine::log("AnimatorPageIndexDisplay '" + object().name() + "': " + fault);
  return !fault;
}

void AnimatorPageIndexDisplay::addMarker(int page) {
  engine::SceneObject& marker = object().scene().instantiate(*indexTemplate, indexContainer.get());
  indexObjects.emplace_back(marker.getComponent<Animator>());
  // The pager is read when the marker is clicked, as the display knows it then.
  marker.getComponent<engine::ui::Button>()->onClick.addListener(
      [display = Ref<AnimatorPageIndexDisplay>(this), page] {
        if (display && display->controller) display->controller->changeToPage(page);
      });
}

void AnimatorPageIndexDisplay::highlight(const Ref<Animator>& marker) {
  // Clearing comes before setting so that highlighting the same marker again leaves it on.
  if (currentAnim) currentAnim->setBool(boolID, false);
  currentAnim = marker;
  if (currentAnim) currentAnim->setBool(boolID, true);
}

}  // namespace DeziDUzadu
