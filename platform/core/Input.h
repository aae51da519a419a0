// Input state of the current frame: keys, mouse, touches and typed text. Backends and the
// headless harness feed events between frames; the engine applies them at the frame's start.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// Fixed numbers: printable keys are their lower-case ASCII code.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  BackQuote = 96,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  RightMeta = 309,
  LeftMeta = 310,
};
inline constexpr int kKeyCodeCount = 512;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// One piece of input fed between frames, as a recording keeps it. `code` is the key, the mouse
// button or the finger; `position` the pointer's, the finger's or the wheel's turn. FocusLost:
// the player turned away (the window lost focus or was hidden, the page went out of sight).
struct InputEvent {
  enum class Kind : std::uint8_t {
    KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Wheel, TouchDown, TouchMove, TouchUp, FocusLost
  };
  static constexpr int kKindCount = 10;
  Kind kind;
  int code;
  Vec2 position;
};

class InputState {
 public:
  // Feeding, between frames (window backend or harness).
  void pressKey(KeyCode key);
  void releaseKey(KeyCode key);
  void moveMouse(Vec2 screenPosition);
  void pressMouse(int button);
  void releaseMouse(int button);
  void scrollWheel(Vec2 delta);
  void touchDown(int fingerId, Vec2 position);
  void touchMove(int fingerId, Vec2 position);
  void touchUp(int fingerId, Vec2 position);
  void typeText(std::string_view utf8);
  // The player turned away: everything held is released, and the next frame knows.
  void loseFocus();
  void feed(const InputEvent& event) { pending_.push_back(event); }

  // What has been fed for the next frame: a recorder reads it, a replay drops it for the recorded.
  const std::vector<InputEvent>& fedEvents() const { return pending_; }
  const std::string& fedText() const { return pendingText_; }
  void dropFed() {
    pending_.clear();
    pendingText_.clear();
  }

  // Makes the fed events this frame's state.
  void beginFrame();

  // Reading, during the frame.
  bool key(KeyCode k) const { return held_[index(k)]; }
  bool keyDown(KeyCode k) const { return down_[index(k)]; }
  bool keyUp(KeyCode k) const { return up_[index(k)]; }
  bool anyKeyDown() const { return down_.any(); }
  bool mouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool mouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool mouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
  Vec2 mousePosition() const { return mouse_; }
  Vec2 mouseScrollDelta() const { return wheel_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_[static_cast<std::size_t>(i)]; }
  const std::string& inputString() const { return text_; }
  bool focusLost() const { return focusLost_; }

 private:
  [[nodiscard]] static std::size_t index(KeyCode k) {
    int i = static_cast<int>(k);
    return i >= 0 && i < kKeyCodeCount ? static_cast<std::size_t>(i) : 0;
  }
  using Kind = InputEvent::Kind;
  [[nodiscard]] Touch* findTouch(int fingerId);
  // Releases every held key, button and touch.
  void releaseAll();

  std::vector<InputEvent> pending_;
  std::string pendingText_;
  std::bitset<kKeyCodeCount> held_, down_, up_;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vec2 mouse_, wheel_;
  std::vector<Touch> touches_;
  std::string text_;
  bool focusLost_ = false;
};

}  // namespace engine
