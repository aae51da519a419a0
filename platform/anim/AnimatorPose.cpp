/*
 * Writes animated values into scene objects. `bind` must come first: it gives each pair of carrier
 * and property one slot, shared by the curves of all states, and lists each state's curves as a
 * run of bindings. `apply` then samples those runs and writes through the slots, using the values
 * from `remember` where only one side of a cross-fade animates a property. Bindings point into the
 * controller's curves, so the controller has to outlive them.
 */
#include "platform/anim/AnimatorPose.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

// An empty path gives the root itself. "Panel/Icon" looks up "Panel" from 0 to 5, then "Icon" from
// 6 to the end; a child that is not found ends the walk with null.
SceneObject* findByPath(SceneObject& root, const std::string& path) {
  SceneObject* at = &root;
  std::size_t begin = 0;
  while (at && begin < path.size()) {
    std::size_t slash = path.find('/', begin);
    if (slash == std::string::npos) slash = path.size();
    at = at->findChild(std::string_view(path).substr(begin, slash - begin));
    begin = slash + 1;
  }
  return at;
}

}  // namespace

std::size_t AnimatorPose::slotFor(SceneObject& root, const ClipCurve& curve) {
  SceneObject* target = findByPath(root, curve.path);
  Object* carrier = target ? curve.access->find(*target) : nullptr;
  // A missing carrier never matches, so each such curve gets an empty slot of its own, which
  // `write` skips. Bindings thus need no special case.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].property == curve.access && slots_[i].carrier.get() == carrier && carrier) return i;
  if (!target)
    log("Animator on '" + root.name() + "': no object '" + curve.path + "' to animate '" + curve.property + "' on");
  else if (!carrier)
    log("Animator on '" + root.name() + "': '" + target->name() + "' has nothing to animate as '" + curve.property +
        "'");
  slots_.push_back({Ref<Object>(carrier), curve.access});
  return slots_.size() - 1;
}

void AnimatorPose::bind(const AnimatorController& controller, SceneObject& root) {
  slots_.clear();
  bindings_.clear();
  stateBindings_.clear();
  for (const AnimatorState& state : controller.states) {
    // States with 2, 0 and 3 curves give 0, 2, 2, 5: state `i` owns the bindings from entry `i` up
    // to entry `i + 1`, and the closing entry serves the last state.
    stateBindings_.push_back(bindings_.size());
    for (const ClipCurve& curve : state.clip.curves) bindings_.push_back({slotFor(root, curve), &curve});
  }
  stateBindings_.push_back(bindings_.size());
}

void AnimatorPose::remember() {
  for (Slot& s : slots_)
    if (Object* carrier = s.carrier.get()) s.remembered = s.property->get(*carrier);
}

void AnimatorPose::write(Slot& slot, float value) {
  Object* carrier = slot.carrier.get();
  // Unchanged values are not written again, so a resting pose costs no transform updates.
  if (carrier && slot.property->get(*carrier) != value) slot.property->set(*carrier, value);
}

void AnimatorPose::apply(Sample state) {
  for (std::size_t b = stateBindings_[state.state]; b < stateBindings_[state.state + 1]; ++b)
    write(slots_[bindings_[b].slot], bindings_[b].curve->sample(state.clipTime));
}

void AnimatorPose::apply(Sample from, Sample to, float weight) {
  // A new stamp outdates the marks of the previous call without clearing them. Raising it first
  // also keeps it apart from the 0 of fresh slots.
  ++stamp_;
  for (std::size_t b = stateBindings_[from.state]; b < stateBindings_[from.state + 1]; ++b) {
    Slot& s = slots_[bindings_[b].slot];
    s.from = bindings_[b].curve->sample(from.clipTime);
    s.fromStamp = stamp_;
  }
  for (std::size_t b = stateBindings_[to.state]; b < stateBindings_[to.state + 1]; ++b) {
    Slot& s = slots_[bindings_[b].slot];
    s.to = bindings_[b].curve->sample(to.clipTime);
    s.toStamp = stamp_;
  }
  for (Slot& s : slots_) {
    bool hasFrom = s.fromStamp == stamp_, hasTo = s.toStamp == stamp_;
    if (!hasFrom && !hasTo) continue;
    // At weight 0.25, a fade from 0 to 1 writes 0.25. If only the destination animates the
    // property and 0.5 was remembered, it writes 0.625. Stepped properties switch at 0.5 instead
    // of blending.
    float a = hasFrom ? s.from : s.remembered;
    float b = hasTo ? s.to : s.remembered;
    write(s, s.property->stepped ? (weight < 0.5f ? a : b) : lerpUnclamped(a, b, weight));
  }
}

}  // namespace engine
