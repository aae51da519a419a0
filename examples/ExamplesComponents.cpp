/*
 * Makes the example components known to a scene registry, together with the interface components
 * they build on. One call covers both, so a program that shows the examples needs no separate
 * calls for the text, validation, items, dialogs, lists and pages groups.
 */
#include "examples/ExamplesComponents.h"

#include "examples/AnimationExample.h"
#include "examples/Apple.h"
#include "examples/AppleInventory.h"
#include "examples/CanvasCamera.h"
#include "examples/ColorTest.h"
#include "examples/CurvePlot.h"
#include "examples/EasedFloatGauge.h"
#include "examples/EasingTest.h"
#include "examples/LoadingStep.h"
#include "examples/MapLocation.h"
#include "examples/MapMission.h"
#include "examples/MockLoader.h"
#include "examples/ModalTest.h"
#include "examples/Orange.h"
#include "examples/OrangeInventory.h"
#include "examples/ScrollMemory.h"
#include "examples/SignUpForm.h"
#include "examples/SimpleRotator.h"
#include "examples/ToastTest.h"
#include "examples/ValidatorExample.h"
#include "platform/scene/Registry.h"
#include "platform/scene/ValueCodec.h"
#include "ui/dialogs/DialogsComponents.h"
#include "ui/items/ItemsComponents.h"
#include "ui/lists/ListsComponents.h"
#include "ui/pages/PagesComponents.h"
#include "ui/text/TextComponents.h"
#include "ui/validation/ValidationComponents.h"

namespace DeziDUzadu {

// Call this before loading a scene file that names these types. A new example component needs its
// header included above and its own add line here.
void registerExamplesComponents(engine::scene::ComponentRegistry& registry) {
  // The examples lean on these groups: AppleInventory, for one, refers to a Typer.
  registerUiTextComponents(registry);
  registerUiValidationComponents(registry);
  registerUiItemsComponents(registry);
  registerUiDialogsComponents(registry);
  registerUiListsComponents(registry);
  registerUiPagesComponents(registry);
  registry.add<AnimationExample>();
  registry.add<Apple>();
  registry.add<AppleInventory>();
  registry.add<CanvasCamera>();
  registry.add<ColorTest>();
  registry.add<CurvePlot>();
  registry.add<EasedFloatGauge>();
  registry.add<EasingTest>();
  registry.add<MapLocation>();
  registry.add<MapMission>();
  registry.add<MockLoader>();
  registry.add<ModalTest>();
  registry.add<Orange>();
  registry.add<OrangeInventory>();
  registry.add<ScrollMemory>();
  registry.add<SignUpForm>();
  registry.add<SimpleRotator>();
  registry.add<ToastTest>();
  registry.add<ValidatorExample>();
  // LoadingStep is a plain struct described through a StructBuilder, not a component, so it goes
  // to registerStruct, which isn't handed the registry passed in.
  engine::scene::registerStruct<LoadingStep>();
}

}  // namespace DeziDUzadu
