// The web page around a program in the browser (tools/web/page), around each frame: the phone's
// keyboard for text fields, the back gesture, the saved files, and quit requests, which the page
// does not follow (a page is left by the browser, not by the program). The page calls the
// functions that BrowserPage.cpp exports; there is one page, so one BrowserPage at a time.
#pragma once

#ifdef __EMSCRIPTEN__

#include <cstdint>
#include <string>

#include "platform/app/detail/PageKeyboard.h"
#include "platform/core/Engine.h"

namespace engine {

class Window;

class BrowserPage : public KeyboardPage {
 public:
  BrowserPage(Engine& engine, const Window& window);
  ~BrowserPage() override;
  BrowserPage(const BrowserPage&) = delete;
  BrowserPage& operator=(const BrowserPage&) = delete;

  // Before the frame's step (after the window's events) and after its drawing.
  void beforeStep();
  void afterStep();

  // The page's calls, between frames.
  PageKeyboard& keyboard() { return keyboard_; }
  bool editableAt(float x, float y) const;  // window points
  void goBack() { goBack_ = true; }

  // Shows the page's fault page with `text` (the program has ended).
  static void showFault(const std::string& text);

 private:
  void edit(const EditedField& field) override;
  void end() override;

  Engine& engine_;
  const Window& window_;
  PageKeyboard keyboard_{*this};
  std::uint64_t storeWrites_;
  const Scene* scene_ = nullptr;
  // The program's first scene, where its way back ends: the page keeps no back entry there.
  std::string firstScene_;
  bool goBack_ = false;
  bool quitTold_ = false;
};

}  // namespace engine

#endif
