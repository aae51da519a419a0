// screenpoint [--window WxH] [--scrolled-to-end] [--gallery] SCENE PATH...: the engine screen point at
// the middle of each object, one "x y" line per path, once the scene has laid itself out. With
// --window, the scene is laid out on the screen of a program that fills a window of that many
// points, and the point is the window's (y down). With --scrolled-to-end, every scroll view shows
// the end of its content, as a list flung to its end does. With --gallery, the scene is as the
// gallery shows it (the game with the gallery's Back button). The window and browser tests click there.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/AllComponents.h"
#include "apps/GalleryReturn.h"
#include "platform/app/Harness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ScreenFit.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/ScrollRect.h"

int main(int argc, char** argv) {
  registerAllComponents(engine::scene::ComponentRegistry::instance());
  engine::Vec2 window;
  bool toTheEnd = false, inGallery = false;
  int first = 1;
  for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
    if (std::strcmp(argv[first], "--scrolled-to-end") == 0) toTheEnd = true;
    else if (std::strcmp(argv[first], "--gallery") == 0) inGallery = true;
    else if (std::strcmp(argv[first], "--window") == 0 && first + 1 < argc) {
      ++first;
      if (std::sscanf(argv[first], "%fx%f", &window.x, &window.y) != 2 || window.x < 1 || window.y < 1) {
        std::fprintf(stderr, "screenpoint: --window needs WIDTHxHEIGHT, got '%s'\n", argv[first]);
        return 2;
      }
    } else break;
  }
  if (argc < first + 2 || std::strncmp(argv[first], "--", 2) == 0) {
    std::fprintf(stderr, "usage: screenpoint [--window WxH] [--scrolled-to-end] [--gallery] SCENE PATH...\n");
    return 2;
  }
  engine::Harness h;
  if (window.x > 0) h.setWindow(window);
  if (inGallery) {
    if (engine::Fault fault = engine::scene::installSceneFiles(h.engine())) {
      std::fprintf(stderr, "screenpoint: %s\n", fault.message().c_str());
      return 1;
    }
    layGalleryReturnOverGame(h.engine());
  }
  if (!h.load(argv[first])) {
    std::fprintf(stderr, "screenpoint: %s\n", h.logLines().empty() ? "the scene did not load" : h.logLines().back().c_str());
    return 1;
  }
  h.steps(2);  // layout groups place their children in the first frames
  if (toTheEnd) {
    std::vector<engine::ui::ScrollRect*> views;
    h.scene().findObjectsByType(views);
    for (engine::ui::ScrollRect* view : views) view->setNormalizedPosition({1, 0});
    h.steps(2);
  }
  const engine::Vec2 screen = h.engine().screenSize();
  for (int i = first + 1; i < argc; ++i) {
    const engine::SceneObject* object = h.scene().find(argv[i]);
    if (!object) {
      std::fprintf(stderr, "screenpoint: no object '%s' in %s\n", argv[i], argv[first]);
      return 1;
    }
    engine::Vec2 p = engine::screenCenterOf(*object);
    if (window.x > 0) p = engine::ScreenFit::of(window, screen).toArea(p);
    std::printf("%.1f %.1f\n", p.x, p.y);
  }
  return 0;
}
