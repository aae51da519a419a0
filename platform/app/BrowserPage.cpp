#ifdef __EMSCRIPTEN__

#include "platform/app/detail/BrowserPage.h"

#include <emscripten.h>

#include "platform/app/detail/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/store/KeyValueStore.h"

namespace engine {
namespace {

// The page of the process (a device, as the window is): the exported calls reach it through this.
BrowserPage* thePage = nullptr;

}  // namespace

BrowserPage::BrowserPage(Engine& engine, const Window& window)
    : engine_(engine), window_(window), storeWrites_(engine.store().fileWrites()) {
  thePage = this;
}

BrowserPage::~BrowserPage() {
  if (thePage == this) thePage = nullptr;
}

void BrowserPage::beforeStep() {
  keyboard_.apply();
  // The back gesture takes the scene's own way back, as Escape does.
  if (goBack_) {
    goBack_ = false;
    engine_.input().pressKey(KeyCode::Escape);
    engine_.input().releaseKey(KeyCode::Escape);
  }
}

void BrowserPage::afterStep() {
  if (engine_.quitRequested() && !quitTold_) {
    quitTold_ = true;
    log("The page keeps the program running: in the browser a program does not quit");
  }
  if (engine_.scenes().hasActive() && &engine_.scene() != scene_) {
    if (!scene_) firstScene_ = engine_.scene().name();
    scene_ = &engine_.scene();
    EM_ASM(Module.sceneStarted($0), scene_->name() == firstScene_);
  }
  keyboard_.report(window_.fit());
  // The page keeps its files in memory: a store write is copied to the browser's database.
  if (engine_.store().fileWrites() != storeWrites_) {
    storeWrites_ = engine_.store().fileWrites();
    EM_ASM(Module.saveFiles());
  }
}

bool BrowserPage::editableAt(float x, float y) const {
  Vec2 screen = window_.fit().toScreen({x, y});
  return engine_.scenes().hasActive() && window_.fit().onScreen(screen) &&
         PageKeyboard::editableAt(engine_.scene(), screen);
}

void BrowserPage::edit(const EditedField& field) {
  EM_ASM(Module.pageKeyboard.edit($0, $1, $2, $3, UTF8ToString($4), $5, $6), field.area.x, field.area.y,
         field.area.width, field.area.height, field.text.c_str(), static_cast<int>(field.caret),
         static_cast<int>(field.anchor));
}

void BrowserPage::end() { EM_ASM(Module.pageKeyboard.end()); }

void BrowserPage::showFault(const std::string& text) { EM_ASM(Module.showFault(UTF8ToString($0)), text.c_str()); }

}  // namespace engine

// The page's calls (tools/web/page/keyboard.js and page.js). Text comes as UTF-8, positions in code points.
extern "C" {

EMSCRIPTEN_KEEPALIVE void pageKeyboardEdited(const char* text, int caret, int anchor) {
  if (engine::thePage && caret >= 0 && anchor >= 0)
    engine::thePage->keyboard().edited(text, static_cast<std::size_t>(caret), static_cast<std::size_t>(anchor));
}

EMSCRIPTEN_KEEPALIVE void pageKeyboardFinished() {
  if (engine::thePage) engine::thePage->keyboard().finished();
}

EMSCRIPTEN_KEEPALIVE int pageEditableAt(float x, float y) { return engine::thePage && engine::thePage->editableAt(x, y); }

EMSCRIPTEN_KEEPALIVE void pageGoBack() {
  if (engine::thePage) engine::thePage->goBack();
}
}

#endif
