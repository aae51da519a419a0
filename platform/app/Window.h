// The program's window: a resizable portrait SDL window showing the engine screen with
// letterboxing, whose keyboard, mouse, touch and text events become the engine's input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

struct SDL_Window;

namespace engine {

class Window {
 public:
  // Null, with a log line, when no window can be opened.
  static std::unique_ptr<Window> open(const std::string& title, Vec2 screenSize);
  ~Window();

  SDL_Window* handle() const { return window_; }
  // Feeds every pending event to `input`; false once the window was closed.
  bool pumpEvents(InputState& input);

 private:
  Window(SDL_Window* window, Vec2 screenSize) : window_(window), screen_(screenSize) {}
  Vec2 toScreen(float windowX, float windowY) const;
  Vec2 fromNormalized(float x, float y) const;

  SDL_Window* window_;
  Vec2 screen_;
};

// The SDL key code of a key as the engine's key code (None when it has no engine code).
KeyCode keyCodeFromSdl(int sdlKey);

}  // namespace engine
