// From mouse and touches to pointer events: press, release, click, drag, drop, hover, wheel.
#include "platform/ui/PointerInput.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/detail/ExecuteEvents.h"

namespace engine::ui {
namespace {

// Seconds between two presses; a gap of exactly this much already starts a new count.
constexpr double kDoubleClickTime = 0.3;

// The nearest object that is an ancestor of both, where an object counts as its own ancestor.
// Walking outward from `a` makes the first match the deepest; null when either is null or they
// share no root.
SceneObject* commonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = x->parent())
    for (SceneObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

// Counts the object itself: a root has depth 1, null has 0.
int depthOf(const SceneObject* o) {
  int depth = 0;
  for (; o; o = o->parent()) ++depth;
  return depth;
}

// Measures depth instead of trusting the list's order: hover appends newly entered objects after
// the parents that stayed entered.
SceneObject* deepest(const std::vector<Ref<SceneObject>>& objects) {
  SceneObject* best = nullptr;
  for (const Ref<SceneObject>& o : objects)
    if (!best || depthOf(o.get()) > depthOf(best)) best = o.get();
  return best;
}

}  // namespace

// Finds active pointers only, so null for a finger means that it was not down before; process
// detects a new press this way.
const PointerEventData* PointerInput::pointer(int pointerId) const {
  for (std::size_t i = 0; i < pointers_.size(); ++i)
    if (active_[i] && pointers_[i]->pointerId == pointerId) return pointers_[i].get();
  return nullptr;
}

// The active pointer with this id, or a fresh one (reusing a released finger's record).
PointerEventData& PointerInput::pointerFor(int pointerId) {
  for (std::size_t i = 0; i < pointers_.size(); ++i)
    if (active_[i] && pointers_[i]->pointerId == pointerId) return *pointers_[i];
  std::size_t slot = 0;
  while (slot < pointers_.size() && active_[slot]) ++slot;
  if (slot == pointers_.size()) {
    pointers_.push_back(std::make_unique<PointerEventData>());
    active_.push_back(false);
  }
  PointerEventData& p = *pointers_[slot];
  // A reused record is wiped whole, so click count and last receiver do not pass from one touch to
  // the next. The mouse's record is not released and keeps them between presses.
  p = PointerEventData{};
  p.pointerId = pointerId;
  active_[slot] = true;
  return p;
}

// While there are touches the mouse is ignored. Each pointer's delta is taken before its stored
// position is overwritten, and is zero for a new pointer, which has no earlier position to measure
// from.
void PointerInput::process(EventSystem& system, Scene& scene) {
  system_ = &system;
  scene_ = &scene;
  InputState& input = scene.engine().input();
  if (input.touchCount() > 0) {
    for (int i = 0; i < input.touchCount(); ++i) {
      const Touch& touch = input.touch(i);
      // Must be asked before pointerFor, which activates the record and would make every finger
      // look already down.
      bool pressed = !pointer(touch.fingerId);
      PointerEventData& p = pointerFor(touch.fingerId);
      p.delta = pressed ? Vec2{} : touch.position - p.position;
      p.position = touch.position;
      bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
      processPointer(p, pressed, released, true);
      if (released)
        for (std::size_t s = 0; s < pointers_.size(); ++s)
          if (pointers_[s].get() == &p) active_[s] = false;
    }
    return;
  }
  // The mouse takes part once it has shown itself: headless runs that only touch never hover.
  mouseSeen_ = mouseSeen_ || input.mouseButtonDown(0) || input.mousePosition() != Vec2{};
  if (!mouseSeen_) return;
  bool fresh = !pointer(PointerEventData::kMouseId);
  PointerEventData& mouse = pointerFor(PointerEventData::kMouseId);
  mouse.delta = fresh ? Vec2{} : input.mousePosition() - mouse.position;
  mouse.position = input.mousePosition();
  processPointer(mouse, input.mouseButtonDown(0), input.mouseButtonUp(0), false);
  scroll(mouse, input.mouseScrollDelta());
}

// One raycast serves the whole frame: press, release, hover and drag all work with the same
// object, and press copies the stored result.
void PointerInput::processPointer(PointerEventData& p, bool pressed, bool released, bool touch) {
  p.reset();
  Graphic* hit = raycast(*scene_, p.position);
  SceneObject* over = hit ? &hit->object() : nullptr;
  p.pointerCurrentRaycast = {Ref<Graphic>(hit), Ref<SceneObject>(over), p.position};
  if (pressed) {
    if (touch) hover(p, over);  // a finger arrives where it presses
    press(p, over);
  }
  if (released) release(p, over, touch);
  // The release has already sent the exits for a lifted finger; another hover here would enter the
  // object again.
  if (touch && released) return;
  hover(p, over);
  drag(p);
}

void PointerInput::press(PointerEventData& p, SceneObject* over) {
  p.eligibleForClick = true;
  // With no movement left, the drag step later in this frame returns at once, so a press does not
  // start a drag by itself.
  p.delta = {};
  p.dragging = false;
  // Restored before the handlers run, since the potential-drag handler below may turn it off for
  // this press.
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  system_->deselectIfSelectionChanged(over);

  SceneObject* pressed =
      executeHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.onPointerDown(p); });
  SceneObject* click = handlerObject<IPointerClickHandler>(over);
  // An object that takes clicks but not presses still counts as pressed, so it receives the up
  // event and takes part in click counting.
  if (!pressed) pressed = click;
  double t = Time::unscaledTimeAsDouble();
  // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1: the gap of 0.2 is below
  // the limit, 0.4 is not. The old clickTime must be compared before it is replaced.
  p.clickCount = pressed && pressed == p.lastPress.get() && t - p.clickTime < kDoubleClickTime ? p.clickCount + 1 : 1;
  p.clickTime = t;
  p.pointerPress = pressed;
  p.lastPress = pressed;
  p.pointerClick = click;
  p.rawPointerPress = over;
  p.pointerDrag = handlerObject<IDragHandler>(over);
  execute<IInitializePotentialDragHandler>(p.pointerDrag.get(),
                                           [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(p); });
}

// Handlers run in a fixed order: up, click, drop, end of drag. The press fields are cleared before
// the end of the drag, but pointerDrag only after it, as it names the receiver.
void PointerInput::release(PointerEventData& p, SceneObject* over, bool touch) {
  execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(p); });
  // A pointer that stayed where it pressed taps what it pressed, even when the layout moved that
  // away beneath it meanwhile (a list whose selection changed); one that travelled must let go
  // over what it pressed.
  SceneObject* pressedClick = p.pointerClick.get();
  SceneObject* clickHere = handlerObject<IPointerClickHandler>(over);
  const Vec2 travel = p.position - p.pressPosition;
  const float still = static_cast<float>(system_->pixelDragThreshold());
  // Squared lengths avoid a root. With a threshold of 10, a travel of (6, 7) gives 85 < 100 and is
  // a tap; (6, 8) gives 100 and is not.
  const bool tap = travel.dot(travel) < still * still;
  if (p.eligibleForClick && pressedClick && (pressedClick == clickHere || tap))
    execute<IPointerClickHandler>(pressedClick, [&](IPointerClickHandler& h) { h.onPointerClick(p); });
  // Noted before the handlers below run; a drag whose object has been destroyed gets neither drop
  // nor end.
  bool wasDragging = p.dragging && p.pointerDrag;
  if (wasDragging) executeHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.onDrop(p); });
  p.eligibleForClick = false;
  p.pointerPress.reset();
  p.rawPointerPress.reset();
  p.pointerClick.reset();
  if (wasDragging) execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(p); });
  p.dragging = false;
  p.pointerDrag.reset();
  if (touch) hover(p, nullptr);  // the finger has left
}

void PointerInput::drag(PointerEventData& p) {
  if (!p.isPointerMoving() || !p.pointerDrag) return;
  if (!p.dragging) {
    // Measured from the press, not from the last frame, so slow movement adds up until it passes
    // the threshold.
    Vec2 travel = p.position - p.pressPosition;
    float threshold = static_cast<float>(system_->pixelDragThreshold());
    if (p.useDragThreshold && travel.dot(travel) < threshold * threshold) return;
    execute<IBeginDragHandler>(p.pointerDrag.get(), [&](IBeginDragHandler& h) { h.onBeginDrag(p); });
    p.dragging = true;
  }
  // A drag takes the pointer from the press: it can no longer click.
  if (p.pointerPress.get() != p.pointerDrag.get()) {
    // The pressed object gets its up event now, and clearing pointerPress keeps release from
    // sending it another. When one object takes both press and drag this is skipped, and it can
    // still be clicked on release.
    execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress.reset();
    p.rawPointerPress.reset();
  }
  execute<IDragHandler>(p.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(p); });
}

// Uses the raycast stored by processPointer, so it must run after it. The wheel's delta is set
// only while the scroll event is delivered.
void PointerInput::scroll(PointerEventData& p, Vec2 wheel) {
  if (wheel.x == 0 && wheel.y == 0) return;
  p.scrollDelta = wheel;
  executeHierarchy<IScrollHandler>(p.pointerCurrentRaycast.object.get(), [&](IScrollHandler& h) { h.onScroll(p); });
  p.scrollDelta = {};
}

// Exits go up from the old object and enters up from the new one, each stopping below the
// first object that both chains share.
void PointerInput::hover(PointerEventData& p, SceneObject* over) {
  // Destroyed objects go first, so that the search for the deepest survivor sees live ones only.
  std::erase_if(p.hovered, [](const Ref<SceneObject>& h) { return !h; });
  if (!over) {
    for (std::size_t i = 0; i < p.hovered.size(); ++i)
      execute<IPointerExitHandler>(p.hovered[i].get(), [&](IPointerExitHandler& h) { h.onPointerExit(p); });
    p.hovered.clear();
    p.pointerEnter.reset();
    return;
  }
  SceneObject* entered = p.pointerEnter.get();
  if (!entered) entered = deepest(p.hovered);  // it was destroyed: its surviving parents stay entered
  // Also reached when a destroyed child uncovers its parent: the parent is already entered, so
  // only pointerEnter is updated.
  if (entered == over) {
    p.pointerEnter = over;
    return;
  }
  // Moving from button A to button B in one panel exits A and enters B, while the panel hears
  // nothing. Moving from the panel onto A makes the panel the common object, so nothing exits.
  SceneObject* common = commonRoot(entered, over);
  for (SceneObject* o = entered; o && o != common; o = o->parent()) {
    execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.onPointerExit(p); });
    std::erase(p.hovered, Ref<SceneObject>(o));
  }
  // Set between the two walks: exit handlers still read the old object, enter handlers the new
  // one.
  p.pointerEnter = over;
  for (SceneObject* o = over; o && o != common; o = o->parent()) {
    execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.onPointerEnter(p); });
    p.hovered.emplace_back(o);
  }
}

}  // namespace engine::ui
