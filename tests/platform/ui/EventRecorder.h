// A component that writes every event it receives into a shared journal, as "Object.event".
#pragma once

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/EventHandlers.h"

namespace ui_test {

using Journal = std::vector<std::string>;

// Turns every callback of the pointer, drag, scroll, selection and key handlers into one text
// entry in a journal. Pointer callbacks go through the two-argument note, which keeps a copy of
// the event and then hands over to the one-argument note; the others call that one directly.
// Recorders on different objects may share a journal, so its entries show the order of delivery
// across objects. The journal has to be connected before the first event arrives, which record
// does.
class EventRecorder : public engine::Component,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IInitializePotentialDragHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler,
                      public engine::ui::IDropHandler,
                      public engine::ui::IScrollHandler,
                      public engine::ui::ISelectHandler,
                      public engine::ui::IDeselectHandler,
                      public engine::ui::IMoveHandler,
                      public engine::ui::ISubmitHandler,
                      public engine::ui::ICancelHandler {
 public:
  // Borrowed, not owned. note dereferences it without a check, so it must be set before an event
  // comes in and must live as long as events can arrive.
  Journal* journal = nullptr;
  // The latest pointer event, for tests that look at positions or click counts. Select, deselect,
  // move, submit and cancel leave it as it was.
  engine::ui::PointerEventData last;

  void onPointerEnter(engine::ui::PointerEventData& e) override { note("enter", e); }
  void onPointerExit(engine::ui::PointerEventData& e) override { note("exit", e); }
  void onPointerDown(engine::ui::PointerEventData& e) override { note("down", e); }
  void onPointerUp(engine::ui::PointerEventData& e) override { note("up", e); }
  void onPointerClick(engine::ui::PointerEventData& e) override { note("click", e); }
  void onInitializePotentialDrag(engine::ui::PointerEventData& e) override { note("init", e); }
  void onBeginDrag(engine::ui::PointerEventData& e) override { note("begin", e); }
  void onDrag(engine::ui::PointerEventData& e) override { note("drag", e); }
  void onEndDrag(engine::ui::PointerEventData& e) override { note("end", e); }
  void onDrop(engine::ui::PointerEventData& e) override { note("drop", e); }
  void onScroll(engine::ui::PointerEventData& e) override { note("scroll", e); }
  void onSelect(engine::ui::BaseEventData&) override { note("select"); }
  void onDeselect(engine::ui::BaseEventData&) override { note("deselect"); }
  // The number of the direction follows the word directly, so the entry ends in "move" plus a
  // digit rather than a name.
  void onMove(engine::ui::AxisEventData& e) override { note("move" + std::to_string(static_cast<int>(e.moveDir))); }
  void onSubmit(engine::ui::BaseEventData&) override { note("submit"); }
  void onCancel(engine::ui::BaseEventData&) override { note("cancel"); }

 private:
  void note(const std::string& what) { journal->push_back(object().name() + "." + what); }
  void note(const std::string& what, engine::ui::PointerEventData& e) {
    // An assignment, so fields that are changed in e after this callback do not change here.
    last = e;
    note(what);
  }
};

// Adds the recorder and connects it in one step. Only the address of the journal is kept, so the
// caller's vector has to stay where it is.
inline EventRecorder& record(engine::SceneObject& o, Journal& journal) {
  auto& r = o.addComponent<EventRecorder>();
  r.journal = &journal;
  return r;
}

}  // namespace ui_test
