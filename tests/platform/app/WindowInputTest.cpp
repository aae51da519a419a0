// Pointer events pushed through SDL's own queue into a real window (SDL's offscreen video driver)
// that the window backend draws in: the engine screen point each becomes, at several window sizes,
// in the bands beside or above the screen, after a resize, and where a drawn square really shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/app/detail/Window.h"
#include "platform/render/DrawList.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/TextureStore.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{1080, 1920};

class WindowInputTest : public ::testing::Test {
 protected:
  void open(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL's software renderer on a plain framebuffer: the offscreen driver's EGL path would load a
    // GL driver that leaks (which the sanitizer build reports), and draws the same pixels.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    auto window = Window::open("WindowInputTest", kScreen, WindowSize{width, height});
    ASSERT_TRUE(window) << window.fault().message();
    window_ = *std::move(window);
    auto backend = makeWindowBackend(window_->handle(), static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    ASSERT_TRUE(backend) << backend.fault().message();
    backend_ = *std::move(backend);
    pump();
  }

  void resize(int width, int height) {
    SDL_SetWindowSize(window_->handle(), width, height);
    pump();
  }

  // Feeds what SDL has queued to the engine's input and makes it this frame's state.
  void pump() {
    window_->pumpEvents(input_);
    input_.beginFrame();
  }

  Uint32 windowId() const { return SDL_GetWindowID(window_->handle()); }

  // An event, stamped and pushed through SDL's queue once `fill` has set it up.
  template <class Fill>
  void push(Uint32 type, Fill fill) {
    SDL_Event e{};
    e.type = type;
    e.common.timestamp = SDL_GetTicks();
    fill(e);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  void mouseButton(Uint32 type, int x, int y) {
    push(type, [&](SDL_Event& e) {
      e.button.windowID = windowId();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
    });
  }

  void mouseMotion(int x, int y) {
    push(SDL_MOUSEMOTION, [&](SDL_Event& e) {
      e.motion.windowID = windowId();
      e.motion.x = x;
      e.motion.y = y;
    });
  }

  void wheel(int x, int y) {
    push(SDL_MOUSEWHEEL, [&](SDL_Event& e) {
      e.wheel.windowID = windowId();
      e.wheel.y = 1;
      e.wheel.preciseY = 1;
      e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      e.wheel.mouseX = x;
      e.wheel.mouseY = y;
    });
  }

  void finger(Uint32 type, float x, float y) {
    push(type, [&](SDL_Event& e) {
      e.tfinger.windowID = windowId();
      e.tfinger.touchId = 1;
      e.tfinger.fingerId = 7;
      e.tfinger.x = x;
      e.tfinger.y = y;
      e.tfinger.pressure = 1;
    });
  }

  // Draws a red square on a blue screen through the backend and finds, in the window's own pixels,
  // the middle of what shows red.
  SDL_Point drawnMiddleOf(const Rect& square) {
    DrawList list;
    Color red{1, 0, 0};
    std::uint32_t a = list.addVertex(square.min(), {}, red);
    std::uint32_t b = list.addVertex({square.x, square.yMax()}, {}, red);
    std::uint32_t c = list.addVertex(square.max(), {}, red);
    std::uint32_t d = list.addVertex({square.xMax(), square.y}, {}, red);
    list.addTriangle(kWhiteTexture, a, b, c);
    list.addTriangle(kWhiteTexture, a, c, d);
    backend_->beginFrame({0, 0, 1});
    backend_->draw(list, textures_);
    SDL_Renderer* renderer = SDL_GetRenderer(window_->handle());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<Uint8> rgba(static_cast<std::size_t>(width * height * 4));
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4), 0);
    backend_->endFrame();
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Uint8* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
        if (p[0] > 200 && p[2] < 50) sumX += x, sumY += y, ++count;
      }
    EXPECT_GT(count, 0);
    return count ? SDL_Point{static_cast<int>(sumX / count), static_cast<int>(sumY / count)} : SDL_Point{-1, -1};
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<RenderBackend> backend_;
  TextureStore textures_;
  InputState input_;
};

struct PressCase {
  const char* what;
  int windowWidth, windowHeight;
  int x, y;           // the window point pressed
  Vec2 screen;        // where it is on the engine screen
  bool pressesScreen;  // false in a band: the press hits nothing
};

TEST_F(WindowInputTest, APressBecomesTheScreenPointUnderIt) {
  const PressCase cases[] = {
      {"half size", 540, 960, 10, 20, {21, 1879}, true},
      {"half size, the top-left point", 540, 960, 0, 0, {1, 1919}, true},
      {"full size, the bottom-right point", 1080, 1920, 1079, 1919, {1079.5f, 0.5f}, true},
      {"bands beside: the first point of the screen", 800, 960, 130, 0, {1, 1919}, true},
      {"bands beside: the middle", 800, 960, 400, 480, {541, 959}, true},
      {"bands beside: the left band", 800, 960, 129, 500, {-1, 919}, false},
      {"bands beside: the right band", 800, 960, 670, 500, {1081, 919}, false},
      {"bands above and below: the first point", 540, 1200, 0, 120, {1, 1919}, true},
      {"bands above and below: the lower band", 540, 1200, 200, 1085, {401, -11}, false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.windowWidth, c.windowHeight);
    mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y);
    pump();
    EXPECT_NEAR(input_.mousePosition().x, c.screen.x, 1e-3);
    EXPECT_NEAR(input_.mousePosition().y, c.screen.y, 1e-3);
    EXPECT_EQ(input_.mouseButtonDown(0), c.pressesScreen);
    mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y);
    pump();
    EXPECT_FALSE(input_.mouseButton(0));
    backend_.reset();
    window_.reset();
  }
}

TEST_F(WindowInputTest, AfterAResizeThePressFollowsTheNewFit) {
  open(540, 960);
  resize(300, 520);  // narrower than the screen's shape: bands beside, 3.75 points each
  mouseButton(SDL_MOUSEBUTTONDOWN, 150, 260);
  pump();
  float scale = 520.0f / 1920.0f;
  EXPECT_NEAR(input_.mousePosition().x, (150.5f - 3.75f) / scale, 1e-2);
  EXPECT_NEAR(input_.mousePosition().y, 1920 - 260.5f / scale, 1e-2);
  EXPECT_TRUE(input_.mouseButtonDown(0));
}

TEST_F(WindowInputTest, APressWhereASquareShowsLandsInTheSquare) {
  const Rect square{400, 1500, 120, 90};
  const WindowSize sizes[] = {{540, 960}, {800, 960}, {540, 1200}};
  for (WindowSize size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    open(size.width, size.height);
    SDL_Point shown = drawnMiddleOf(square);
    mouseButton(SDL_MOUSEBUTTONDOWN, shown.x, shown.y);
    pump();
    float onePoint = 1 / window_->fit().scale;
    EXPECT_NEAR(input_.mousePosition().x, square.center().x, onePoint);
    EXPECT_NEAR(input_.mousePosition().y, square.center().y, onePoint);
    backend_.reset();
    window_.reset();
  }
  open(540, 960);
  resize(300, 520);
  SDL_Point shown = drawnMiddleOf(square);
  mouseButton(SDL_MOUSEBUTTONDOWN, shown.x, shown.y);
  pump();
  EXPECT_TRUE(square.contains(input_.mousePosition()));
}

TEST_F(WindowInputTest, ADragThatLeavesTheScreenStillEnds) {
  open(800, 960);
  mouseButton(SDL_MOUSEBUTTONDOWN, 400, 480);
  pump();
  mouseMotion(20, 480);
  pump();
  EXPECT_FALSE(window_->fit().onScreen(input_.mousePosition()));
  EXPECT_TRUE(input_.mouseButton(0));
  mouseButton(SDL_MOUSEBUTTONUP, 20, 480);
  pump();
  EXPECT_TRUE(input_.mouseButtonUp(0));
}

TEST_F(WindowInputTest, TheWheelTurnsOnlyOverTheScreen) {
  open(800, 960);
  wheel(50, 480);
  pump();
  EXPECT_EQ(input_.mouseScrollDelta(), Vec2{});
  wheel(400, 480);
  pump();
  EXPECT_EQ(input_.mouseScrollDelta(), (Vec2{0, 1}));
}

TEST_F(WindowInputTest, AFingerMapsOnceAndABandFingerHitsNothing) {
  open(800, 960);
  finger(SDL_FINGERDOWN, 0.5f, 0.25f);
  pump();
  ASSERT_EQ(input_.touchCount(), 1);
  EXPECT_NEAR(input_.touch(0).position.x, 540, 1e-3);
  EXPECT_NEAR(input_.touch(0).position.y, 1440, 1e-3);
  finger(SDL_FINGERUP, 0.5f, 0.25f);
  pump();
  pump();
  EXPECT_EQ(input_.touchCount(), 0);

  finger(SDL_FINGERDOWN, 0.05f, 0.5f);  // 40 points from the left edge, in the band
  pump();
  EXPECT_EQ(input_.touchCount(), 0);
  finger(SDL_FINGERMOTION, 0.5f, 0.5f);
  finger(SDL_FINGERUP, 0.5f, 0.5f);
  pump();
  EXPECT_EQ(input_.touchCount(), 0);
}

}  // namespace
}  // namespace engine
