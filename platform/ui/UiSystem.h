// Puts the user interface into the engine's frame: the event system runs in the event phase;
// canvases follow the screen, marked layouts are rebuilt and rectangle watchers are told of new
// sizes in the layout phase. Programs and tests call it once per engine, before the first frame.
#pragma once

namespace engine {
class Engine;
}

namespace engine::ui {

void installUi(Engine& engine);

}  // namespace engine::ui
