// The program's window: a resizable portrait SDL window showing the engine screen, letterboxed
// or filling it at the window's shape, whose keyboard, mouse, touch, text and focus events become
// the engine's input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/core/Fault.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Screen.h"
#include "platform/render/ScreenFit.h"

struct SDL_Window;

namespace engine {

class Window {
 public:
  // The window, or why none can be opened. Without a size, half the screen's size (smaller on a
  // small display).
  static Result<std::unique_ptr<Window>> open(const std::string& title, Vec2 screenSize,
                                              std::optional<WindowSize> size = std::nullopt);
  ~Window();

  SDL_Window* handle() const { return window_; }
  // Feeds every pending event to `input`; false once the window was closed.
  bool pumpEvents(InputState& input);
  // The engine screen inside the window as it is now, in window points.
  ScreenFit fit() const;
  // The screen that shows `design` filling the window as it is now (in a phone's browser, with
  // the safe area the page reports).
  ScreenShape screenShape(Vec2 design) const;
  // The engine screen the window shows from now on.
  void showScreen(Vec2 size) { screen_ = size; }

 private:
  Window(SDL_Window* window, Vec2 screenSize) : window_(window), screen_(screenSize) {}
  Vec2 sizeInPoints() const;
  Vec2 pointToScreen(int x, int y) const;
  Vec2 fingerToScreen(float normalizedX, float normalizedY) const;  // fingers come as fractions of the window

  SDL_Window* window_;
  Vec2 screen_;
};

// The SDL key code of a key as the engine's key code (None when it has no engine code).
KeyCode keyCodeFromSdl(int sdlKey);

}  // namespace engine
