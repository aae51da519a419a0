/*
 * Fills a component registry with the types that scene files can name, in one call that a program
 * makes before it loads scenes using them. The core components go in first, then the
 * user-interface ones, each through a typed add on the registry it is given. Plain value types
 * take another path: registerStruct is called without the registry, so those registrations do not
 * depend on which one was passed. Nothing here creates a component or touches a scene.
 */
#include "platform/ui/UiComponents.h"

#include "platform/scene/CoreComponents.h"
#include "platform/scene/Registry.h"
#include "platform/scene/ValueCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputCaret.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LandscapeRect.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/ScreenFrame.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine::ui {

// The list is written by hand: a new user-interface component needs its header included above and
// its own add line here to be part of this registration. Base classes such as Graphic and
// LayoutGroup have lines of their own beside the classes derived from them.
void registerUiComponents(engine::scene::ComponentRegistry& registry) {
  engine::scene::registerCoreComponents(registry);
  registry.add<Button>();
  registry.add<Canvas>();
  registry.add<CanvasGroup>();
  registry.add<CanvasScaler>();
  registry.add<ContentSizeFitter>();
  registry.add<EventSystem>();
  registry.add<Graphic>();
  registry.add<GridLayoutGroup>();
  registry.add<HorizontalLayoutGroup>();
  registry.add<HorizontalOrVerticalLayoutGroup>();
  registry.add<Image>();
  registry.add<InputCaret>();
  registry.add<InputField>();
  registry.add<LandscapeRect>();
  registry.add<LayoutElement>();
  // A value type and not a component, so it is no entry of `registry`; ColorBlock and Navigation
  // below are handled the same way.
  engine::scene::registerStruct<RectOffset>();
  registry.add<LayoutGroup>();
  registry.add<Mask>();
  registry.add<MeshGraphic>();
  registry.add<ParticleBurst>();
  registry.add<RawImage>();
  registry.add<RectMask2D>();
  registry.add<ScreenFrame>();
  registry.add<ScrollRect>();
  engine::scene::registerStruct<ColorBlock>();
  engine::scene::registerStruct<Navigation>();
  registry.add<Selectable>();
  registry.add<Slider>();
  registry.add<Text>();
  registry.add<Toggle>();
  registry.add<ToggleGroup>();
  registry.add<VerticalLayoutGroup>();
}

}  // namespace engine::ui
