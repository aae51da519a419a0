// A pager scene: in the middle of the canvas a pager of 800 × 1200 whose pages are 600 × 1000,
// with its reference objects one screen width to either side (or one screen height above and
// below), and optionally a row of index markers near the bottom of the screen.
#pragma once

#include <optional>
#include <string>

#include "tests/ui/pages/UiSceneTest.h"

namespace pages_test {

struct PagerScene {
  std::string pageType = "DraggablePage";
  // The pages' controller reference (empty: none).
  std::string controller = "/Canvas/Pager";
  // More members of each page's component, each with a leading comma.
  std::string pageFields{};
  // Each page's component gets "cgroup": the page's own canvas group.
  bool pageGroups = false;
  bool vertical = false;
  int pageCount = 3;
  int openOnStart = 0;
  bool blockOnTransition = false;
  Vec2 pagerSize{800, 1200};
  // A RememberPage on the pager, before the display.
  bool remember = false;
  // Members of the AnimatorPageIndexDisplay on the pager, or none without a display.
  std::optional<std::string> display{};

  std::string text() const {
    std::string pages;
    for (int i = 0; i < pageCount; ++i) {
      const std::string name = "Page" + std::to_string(i);
      const std::string group = pageGroups ? R"(, "cgroup": "/Canvas/Pager/)" + name + R"(:CanvasGroup")" : "";
      pages += fill(R"(, {"name": "@NAME@", "rect": {"sizeDelta": [600, 1000]}, "components": [
          {"type": "Image", "color": "#3A7BD5"}, {"type": "CanvasGroup"},
          {"type": "@TYPE@", "controller": "@CONTROLLER@"@GROUP@@FIELDS@}]})",
                    {{"NAME", name}, {"TYPE", pageType}, {"CONTROLLER", controller}, {"GROUP", group},
                     {"FIELDS", pageFields}});
    }
    const Vec2 side = vertical ? Vec2{0, 1920} : Vec2{1080, 0};
    const std::string companions =
        std::string(remember ? R"(, {"type": "RememberPage"})" : "") +
        (display ? R"(, {"type": "AnimatorPageIndexDisplay")" + *display + "}" : std::string());
    return fill(R"({
      "templates": [{"name": "Dot", "rect": {"sizeDelta": [40, 40]}, "components": [
          {"type": "Image", "color": "#FFFFFF"}, {"type": "Button"},
          {"type": "Animator", "controller": "animations/Highlight.json"}]}],
      "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Pager", "rect": {"sizeDelta": [@W@, @H@]}, "components": [
            {"type": "PageController", "leftOrDownPosition": "/Canvas/Pager/Left",
             "rightOrUpPosition": "/Canvas/Pager/Right", "activePositon": "/Canvas/Pager/Active",
             "pageOpenOnStart": @OPEN@, "BlockOnTransition": @BLOCK@}@COMPANIONS@],
         "children": [
            {"name": "Left", "rect": {"anchoredPosition": [@LX@, @LY@], "sizeDelta": [0, 0]}},
            {"name": "Active", "rect": {"sizeDelta": [0, 0]}},
            {"name": "Right", "rect": {"anchoredPosition": [@RX@, @RY@], "sizeDelta": [0, 0]}}@PAGES@]},
        {"name": "Dots", "rect": {"anchors": [0.5, 0, 0.5, 0], "anchoredPosition": [0, 150], "sizeDelta": [400, 60]},
         "components": [{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
                         "childControlWidth": false, "childControlHeight": false,
                         "childForceExpandWidth": false, "childForceExpandHeight": false}]}]}]})",
                {{"W", std::to_string(pagerSize.x)},
                 {"H", std::to_string(pagerSize.y)},
                 {"OPEN", std::to_string(openOnStart)},
                 {"BLOCK", blockOnTransition ? "true" : "false"},
                 {"COMPANIONS", companions},
                 {"LX", std::to_string(-side.x)},
                 {"LY", std::to_string(-side.y)},
                 {"RX", std::to_string(side.x)},
                 {"RY", std::to_string(side.y)},
                 {"PAGES", pages}});
  }
};

}  // namespace pages_test
