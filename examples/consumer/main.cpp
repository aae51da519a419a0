// A game made with the installed DeziDUzadu toolkit: a menu, a dialog, a toast and a tween. In a
// window you press the buttons; headless (--headless) it calls ask() and notify() itself and
// exits with 0 only when both the dialog and the toast were on screen at its last frame.
#include <cstdio>

#include "Showcase.h"
#include "platform/app/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/scene/Registry.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/dialogs/AnimatorToast.h"
#include "ui/dialogs/ModalManager.h"
#include "ui/toolkit/Toolkit.h"

namespace {

// Whether the dialog or toast on `object` is fully faded in, as its animation leaves it.
bool onScreen(const engine::SceneObject* object) {
  const auto* group = object ? object->getComponent<engine::ui::CanvasGroup>() : nullptr;
  return group && group->alpha() > 0.99f;
}

}  // namespace

int main(int argc, char** argv) {
  auto& registry = engine::scene::ComponentRegistry::instance();
  DeziDUzadu::registerToolkit(registry);
  registry.add<mygame::Showcase>();

  // The game's own assets first, then the toolkit's.
  std::vector<std::filesystem::path> roots = engine::assets::roots();
  roots.insert(roots.begin(), MYGAME_ASSETS);
  engine::assets::setRoots(roots);

  engine::AppDefinition app;
  app.program = "mygame";
  app.title = "My Game";
  app.summary = "A menu, a dialog, a toast and a tween, made with the DeziDUzadu toolkit.";
  app.defaultScene = "Main";
  app.defaultHeadlessFrames = 120;
  app.onStart = [](engine::Engine& engine, const engine::AppOptions& options) {
    if (!options.headless) return;
    if (auto* showcase = engine.scene().findFirstObjectByType<mygame::Showcase>()) {
      showcase->ask();
      showcase->notify("Shown by a headless run.");
    }
  };
  app.onFinish = [](engine::Engine& engine, const engine::AppOptions& options) {
    if (!options.headless) return 0;
    const DeziDUzadu::IModal* dialog = DeziDUzadu::ModalManager::instance().ActiveModal();
    const auto* toast = engine.scene().findFirstObjectByType<DeziDUzadu::AnimatorToast>();
    const bool dialogShown = dialog && onScreen(dialog->modalObject());
    const bool toastShown = toast && toast->IsShowing() && onScreen(&toast->object());
    std::printf("dialog shown: %s\ntoast shown: %s\n", dialogShown ? "yes" : "no", toastShown ? "yes" : "no");
    return dialogShown && toastShown ? 0 : 1;
  };
  return engine::runApp(argc, argv, app);
}
