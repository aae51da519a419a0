/*
 * Turns input fed between frames into the state that is read during a frame. The key, mouse, touch
 * and focus calls only append to one queue, so their order is kept and the held state stays as it
 * was until beginFrame. That call first drops the previous frame's one-frame marks, then replays
 * the queue over the held state. Typed text travels beside the queue and is handed over last.
 */
#include "platform/core/Input.h"

#include <algorithm>

namespace engine {

void InputState::pressKey(KeyCode key) { pending_.push_back({Kind::KeyDown, static_cast<int>(key), {}}); }
void InputState::releaseKey(KeyCode key) { pending_.push_back({Kind::KeyUp, static_cast<int>(key), {}}); }
void InputState::moveMouse(Vec2 p) { pending_.push_back({Kind::MouseMove, 0, p}); }
void InputState::pressMouse(int button) { pending_.push_back({Kind::MouseDown, button, {}}); }
void InputState::releaseMouse(int button) { pending_.push_back({Kind::MouseUp, button, {}}); }
void InputState::scrollWheel(Vec2 delta) { pending_.push_back({Kind::Wheel, 0, delta}); }
void InputState::touchDown(int id, Vec2 p) { pending_.push_back({Kind::TouchDown, id, p}); }
void InputState::touchMove(int id, Vec2 p) { pending_.push_back({Kind::TouchMove, id, p}); }
void InputState::touchUp(int id, Vec2 p) { pending_.push_back({Kind::TouchUp, id, p}); }
void InputState::typeText(std::string_view utf8) { pendingText_.append(utf8); }

// Queues releases instead of clearing the held state, so the next beginFrame reports them as
// ordinary up edges.
void InputState::releaseAll() {
  for (std::size_t i = 0; i < held_.size(); ++i)
    if (held_[i]) releaseKey(static_cast<KeyCode>(i));
  for (int b = 0; b < 3; ++b)
    if (mouseHeld_[b]) releaseMouse(b);
  // A touch that ended this frame stays in the list until the next beginFrame; it is skipped so
  // that it does not end twice.
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) touchUp(t.fingerId, t.position);
}

void InputState::loseFocus() {
  releaseAll();
  pending_.push_back({Kind::FocusLost, 0, {}});
}

Touch* InputState::findTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputState::beginFrame() {
  down_.reset();
  up_.reset();
  mouseDown_ = {};
  mouseUp_ = {};
  wheel_ = {};
  focusLost_ = false;
  // Ended touches were kept for one frame so that readers could see them end; they go before new
  // events are applied.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (const InputEvent& e : pending_) {
    switch (e.kind) {
      case Kind::KeyDown:
        // Only a change from released to held counts as a press, so a repeated KeyDown sets no new
        // edge. A press and release in one batch set both edges and leave the key up, so a quick
        // tap is still seen.
        if (!held_[index(static_cast<KeyCode>(e.code))]) down_.set(index(static_cast<KeyCode>(e.code)));
        held_.set(index(static_cast<KeyCode>(e.code)));
        break;
      case Kind::KeyUp:
        if (held_[index(static_cast<KeyCode>(e.code))]) up_.set(index(static_cast<KeyCode>(e.code)));
        held_.reset(index(static_cast<KeyCode>(e.code)));
        break;
      case Kind::MouseMove:
        mouse_ = e.position;
        break;
      case Kind::MouseDown:
        if (e.code >= 0 && e.code < 3) {
          if (!mouseHeld_[e.code]) mouseDown_[e.code] = true;
          mouseHeld_[e.code] = true;
        }
        break;
      case Kind::MouseUp:
        if (e.code >= 0 && e.code < 3) {
          if (mouseHeld_[e.code]) mouseUp_[e.code] = true;
          mouseHeld_[e.code] = false;
        }
        break;
      case Kind::Wheel:
        wheel_ += e.position;
        break;
      case Kind::TouchDown:
        if (Touch* t = findTouch(e.code)) {
          t->position = e.position;
          t->phase = TouchPhase::Began;
        } else {
          touches_.push_back({e.code, e.position, {}, TouchPhase::Began});
        }
        break;
      case Kind::TouchMove:
        if (Touch* t = findTouch(e.code)) {
          // Moves within one batch add up: from x 10 to 13 to 18 gives 3 + 5 = 8.
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          // Began outlasts a move in the same batch, or readers would miss the start of the touch.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case Kind::TouchUp:
        if (Touch* t = findTouch(e.code)) {
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          t->phase = TouchPhase::Ended;
        }
        break;
      case Kind::FocusLost:
        focusLost_ = true;
        break;
    }
  }
  pending_.clear();
  // The swap discards last frame's text by way of the clear below.
  text_.swap(pendingText_);
  pendingText_.clear();
}

}  // namespace engine
