/*
 * Opens the SDL window, measures it, and turns SDL's event queue into calls on the engine's input.
 * Mouse, wheel and finger positions go through fit(), which is worked out anew from the window's
 * current size and the screen it shows. A resize therefore needs no event handling, but positions
 * are right only if showScreen() was told of a new screen before pumpEvents() runs. The window
 * holds one count of SDL's video subsystem from open() until it is destroyed.
 */
#include "platform/app/detail/Window.h"

#include <SDL.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

Result<std::unique_ptr<Window>> Window::open(const std::string& title, Vec2 screenSize,
                                            std::optional<WindowSize> size) {
  // The hints come before the video subsystem starts, since SDL reads the high-DPI one when it
  // sets video up.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as touches, not as a mouse
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fault(std::string("Cannot open a window: ") + SDL_GetError());
  // Half the engine screen by default: 540 × 960 for the 1080 × 1920 portrait screen.
  int width = static_cast<int>(screenSize.x / 2), height = static_cast<int>(screenSize.y / 2);
  SDL_Rect usable;
  // A requested size is taken as it is; only the default is fitted to the display.
  if (size) {
    width = size->width;
    height = size->height;
  } else if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && height > usable.h - 40) {
    // The width is derived from the reduced height to keep the screen's proportions. With a usable
    // height of 860, 960 exceeds 820, so the height becomes 780 and the width 780 × 1080 / 1920 =
    // 438.
    height = std::max(320, usable.h - 80);
    width = static_cast<int>(static_cast<float>(height) * screenSize.x / screenSize.y);
  }
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    // The message is copied before the subsystem is quit, as SDL's error text may change with
    // later calls. No Window exists yet whose destructor would give the subsystem back, so it is
    // done here.
    Fault fault(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fault;
  }
  // SDL sends SDL_TEXTINPUT events only while text input is on.
  SDL_StartTextInput();
  return std::unique_ptr<Window>(new Window(w, screenSize));
}

// Undoes open() in reverse; the window has to go while the video subsystem is still up.
Window::~Window() {
  SDL_StopTextInput();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::sizeInPoints() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

ScreenFit Window::fit() const { return ScreenFit::of(sizeInPoints(), screen_); }

// Outside the browser the insets keep their defaults and the device does not count as handheld.
ScreenShape Window::screenShape(Vec2 design) const {
  ScreenInsets insets;
  bool handheld = false;
#ifdef __EMSCRIPTEN__
  // The page measures its safe area and whether it is on a phone or a tablet (Module.screenShape).
  auto side = [](int i) {
    // No commas inside: the macro would split its code at them.
    return static_cast<float>(EM_ASM_DOUBLE({
      var s = Module.screenShape;
      if (!s) return 0;
      if ($0 == 0) return s.left;
      if ($0 == 1) return s.bottom;
      if ($0 == 2) return s.right;
      if ($0 == 3) return s.top;
      return s.handheld ? 1 : 0;
    }, i));
  };
  // The indices follow the script above: left, bottom, right, top, then 4 for the handheld flag. A
  // page without Module.screenShape gives 0 for each of them.
  insets = {side(0), side(1), side(2), side(3)};
  handheld = side(4) != 0;
#endif
  return ScreenShape::ofWindow(sizeInPoints(), design, insets, handheld);
}

// Mouse events name a whole point; its middle is where the pointer is.
Vec2 Window::pointToScreen(int x, int y) const {
  return fit().toScreen({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

// Fractions become window points first: (0.5, 0.25) in a 540 × 960 window is (270, 240), which
// fit() then maps to the screen.
Vec2 Window::fingerToScreen(float x, float y) const { return fit().toScreen(Vec2::scale({x, y}, sizeInPoints())); }

// Printable ASCII keeps its value, with capitals folded to lower case ('A', 65, becomes 97), so a
// letter has one code. This relies on KeyCode using the ASCII values there.
KeyCode keyCodeFromSdl(int key) {
  if (key >= 32 && key < 127) {
    if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
    return static_cast<KeyCode>(key);
  }
  // SDLK_DELETE is 127, just past the printable range above, so it is matched here by name.
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RGUI: return KeyCode::RightMeta;
    case SDLK_LGUI: return KeyCode::LeftMeta;
    default: break;
  }
  // Both enums must number F1 to F12 without gaps: F5 is 4 past SDLK_F1 and so becomes KeyCode::F1
  // + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  // SDL numbers the keypad 1 to 9 and then 0, so zero cannot share this offset and has its own
  // line.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
  if (key == SDLK_KP_0) return KeyCode::Keypad0;
  return KeyCode::None;
}

// Drains the whole queue even after a quit event, so input that came with it is still delivered.
bool Window::pumpEvents(InputState& input) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        // Keys released while another window has the focus send no event here, so the input is
        // told that the focus went.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          input.loseFocus();
        break;
      case SDL_KEYDOWN:
        // A held key counts as one press; its repeated characters still arrive as SDL_TEXTINPUT.
        if (!e.key.repeat)
          if (KeyCode k = keyCodeFromSdl(e.key.keysym.sym); k != KeyCode::None) input.pressKey(k);
        break;
      case SDL_KEYUP:
        if (KeyCode k = keyCodeFromSdl(e.key.keysym.sym); k != KeyCode::None) input.releaseKey(k);
        break;
      case SDL_TEXTINPUT:
        input.typeText(e.text.text);
        break;
      // A press, a wheel turn or a finger that starts in a band is outside the screen and hits
      // nothing; moves and releases always count, so a drag may leave the screen and end.
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.moveMouse(pointToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // Left is 0 and right is 1; the middle button and any extra ones share 2.
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        Vec2 at = pointToScreen(e.button.x, e.button.y);
        // The pointer moves first, so that the press or release happens where the event did and
        // not at the last motion.
        input.moveMouse(at);
        if (e.type == SDL_MOUSEBUTTONUP) input.releaseMouse(button);
        else if (fit().onScreen(at)) input.pressMouse(button);
        break;
      }
      case SDL_MOUSEWHEEL: {
        // The wheel is tested at the event's own position, and the pointer is not moved by it.
        if (e.wheel.which == SDL_TOUCH_MOUSEID || !fit().onScreen(pointToScreen(e.wheel.mouseX, e.wheel.mouseY))) break;
        // SDL negates the amounts of a flipped ("natural") wheel; multiplying by -1 restores the
        // usual direction.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.scrollWheel(Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip);
        break;
      }
      case SDL_FINGERDOWN:
        // Only the start of a touch is checked against the screen, so moves and releases can carry
        // the id of a finger whose start was never passed on.
        if (Vec2 at = fingerToScreen(e.tfinger.x, e.tfinger.y); fit().onScreen(at))
          input.touchDown(static_cast<int>(e.tfinger.fingerId), at);
        break;
      case SDL_FINGERMOTION:
        input.touchMove(static_cast<int>(e.tfinger.fingerId), fingerToScreen(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        input.touchUp(static_cast<int>(e.tfinger.fingerId), fingerToScreen(e.tfinger.x, e.tfinger.y));
        break;
      default:
        break;
    }
  }
  return open;
}

}  // namespace engine
