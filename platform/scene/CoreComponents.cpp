// Scene fields of the components that the engine core defines (the core knows no scene files).
#include "platform/scene/CoreComponents.h"

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/scene/Registry.h"

namespace engine::scene {
namespace {

// Scenes may name keys ("Escape") or give their numbers (27).
void registerKeyCodeNames() {
  // Up to 127 the numbers are ASCII codes, with letters under their lower-case code: "A" is 97,
  // the code of 'a', and "Alpha0" is 48, the code of '0'. Keys without a character of their own,
  // and the keypad, start at 256. The numbers have gaps, for instance at 272 and from 294 to 302,
  // so a new entry needs its number written out and cannot be counted on from the one before.
  registerEnum<KeyCode>(
      "KeyCode", {
           {"None", 0},
           {"Backspace", 8},
           {"Tab", 9},
           {"Return", 13},
           {"Escape", 27},
           {"Space", 32},
           {"Quote", 39},
           {"Comma", 44},
           {"Minus", 45},
           {"Period", 46},
           {"Slash", 47},
           {"Alpha0", 48},
           {"Alpha1", 49},
           {"Alpha2", 50},
           {"Alpha3", 51},
           {"Alpha4", 52},
           {"Alpha5", 53},
           {"Alpha6", 54},
           {"Alpha7", 55},
           {"Alpha8", 56},
           {"Alpha9", 57},
           {"Semicolon", 59},
           {"Equals", 61},
           {"LeftBracket", 91},
           {"Backslash", 92},
           {"RightBracket", 93},
           {"BackQuote", 96},
           {"A", 97},
           {"B", 98},
           {"C", 99},
           {"D", 100},
           {"E", 101},
           {"F", 102},
           {"G", 103},
           {"H", 104},
           {"I", 105},
           {"J", 106},
           {"K", 107},
           {"L", 108},
           {"M", 109},
           {"N", 110},
           {"O", 111},
           {"P", 112},
           {"Q", 113},
           {"R", 114},
           {"S", 115},
           {"T", 116},
           {"U", 117},
           {"V", 118},
           {"W", 119},
           {"X", 120},
           {"Y", 121},
           {"Z", 122},
           {"Delete", 127},
           {"Keypad0", 256},
           {"Keypad1", 257},
           {"Keypad2", 258},
           {"Keypad3", 259},
           {"Keypad4", 260},
           {"Keypad5", 261},
           {"Keypad6", 262},
           {"Keypad7", 263},
           {"Keypad8", 264},
           {"Keypad9", 265},
           {"KeypadPeriod", 266},
           {"KeypadDivide", 267},
           {"KeypadMultiply", 268},
           {"KeypadMinus", 269},
           {"KeypadPlus", 270},
           {"KeypadEnter", 271},
           {"UpArrow", 273},
           {"DownArrow", 274},
           {"RightArrow", 275},
           {"LeftArrow", 276},
           {"Insert", 277},
           {"Home", 278},
           {"End", 279},
           {"PageUp", 280},
           {"PageDown", 281},
           {"F1", 282},
           {"F2", 283},
           {"F3", 284},
           {"F4", 285},
           {"F5", 286},
           {"F6", 287},
           {"F7", 288},
           {"F8", 289},
           {"F9", 290},
           {"F10", 291},
           {"F11", 292},
           {"F12", 293},
           {"RightShift", 303},
           {"LeftShift", 304},
           {"RightControl", 305},
           {"LeftControl", 306},
           {"RightAlt", 307},
           {"LeftAlt", 308},
           {"RightMeta", 309},
           {"LeftMeta", 310}});
}

// The strings are the names used in scene files, so a C++ member can be renamed freely but a
// string cannot without breaking existing scenes. Each line also gives the field its copy step, so
// a member left out here is neither read from scenes nor carried over by that field-wise copying.
// field() writes straight into the member; a value that must pass through a setter needs
// property() instead.
void describeCamera(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("nearClip", &Camera::nearClip);
  t.field("farClip", &Camera::farClip);
  t.field("background", &Camera::background);
}

}  // namespace

// Must run before a scene that uses a camera or key names is loaded, as nothing registers itself.
void registerCoreComponents(ComponentRegistry& registry) {
  registerKeyCodeNames();
  // The description is passed in as a function, so Camera needs no describe() of its own. On a
  // second call for the same registry, claim() returns false and the fields are not added twice.
  registry.add<Camera>(&describeCamera);
}

}  // namespace engine::scene
