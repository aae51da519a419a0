/*
 * Makes component types and value structs known to the scene system in one call, which also runs
 * the registration of the tween and render libraries.
 */
#include "ui/text/TextComponents.h"

#include "platform/render/RenderComponents.h"
#include "platform/scene/Registry.h"
#include "platform/scene/ValueCodec.h"
#include "tween/TweenComponents.h"
#include "ui/text/CanvasElement3D.h"
#include "ui/text/ColorScheme.h"
#include "ui/text/ColorWrapper.h"
#include "ui/text/Dial.h"
#include "ui/text/DisplayablePaletteColor.h"
#include "ui/text/ImageFillEaser.h"
#include "ui/text/NumberReveal.h"
#include "ui/text/RandomCharReveal.h"
#include "ui/text/ResizePanel.h"
#include "ui/text/SliderPopUp.h"
#include "ui/text/SpriteSwapToggle.h"
#include "ui/text/TextDial.h"
#include "ui/text/TextReveal.h"
#include "ui/text/Typer.h"

namespace DeziDUzadu {

void registerUiTextComponents(engine::scene::ComponentRegistry& registry) {
  registerTweenComponents(registry);
  engine::registerRenderComponents(registry);
  registry.add<CanvasElement3D>();
  // Structs are registered through a function that takes no registry, unlike the components around
  // them.
  engine::scene::registerStruct<ColorScheme>();
  engine::scene::registerStruct<ColorWrapper>();
  registry.add<Dial>();
  engine::scene::registerStruct<DisplayablePaletteColor>();
  registry.add<ImageFillEaser>();
  // Derived types need a line of their own: NumberReveal and RandomCharReveal are added besides
  // their base TextReveal, as TextDial is besides Dial.
  registry.add<NumberReveal>();
  registry.add<RandomCharReveal>();
  registry.add<ResizePanel>();
  registry.add<SliderPopUp>();
  registry.add<SpriteSwapToggle>();
  registry.add<TextDial>();
  registry.add<TextReveal>();
  registry.add<Typer>();
}

}  // namespace DeziDUzadu
