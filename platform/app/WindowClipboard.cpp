/*
 * Carries clipboard text through SDL: a null reads as empty, and SDL's buffer is freed once
 * copied.
 */
#include "platform/app/detail/WindowClipboard.h"

#include <SDL.h>

namespace engine {

std::string WindowClipboard::text() {
  char* raw = SDL_GetClipboardText();
  std::string result = raw ? raw : "";
  SDL_free(raw);
  return result;
}

void WindowClipboard::setText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace engine
