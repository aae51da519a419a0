// A pager whose pages and companions only note what they are told, built in code: reference
// objects Left, Active and Right at x = -1000, 0 and 1000, and a pager "Pager" with companions A
// and B. Children named "Page…" carry a recording page; others are plain objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"
#include "ui/pages/IPage.h"
#include "ui/pages/IStatusChanged.h"
#include "ui/pages/PageController.h"
#include "ui/pages/RememberPage.h"

namespace pages_test {

using Journal = std::vector<std::string>;

// Writes each call as the object's name, a dot and the method, for example "Page0.returnToMiddle".
// It moves nothing itself, so the positions a test reads come from the pager.
class RecordingPage : public engine::Component, public DeziDUzadu::IPage {
 public:
  // Not owned; it must be set before the pager makes its first call, because note() writes through
  // it unchecked.
  Journal* journal = nullptr;

  engine::SceneObject& pageObject() override { return object(); }
  void leaveUpOrRight() override { note("leaveUpOrRight"); }
  void enterUpOrRight() override { note("enterUpOrRight"); }
  void leaveDownOrLeft() override { note("leaveDownOrLeft"); }
  void enterDownOrLeft() override { note("enterDownOrLeft"); }
  void returnToMiddle() override { note("returnToMiddle"); }
  void onBecameActive() override { note("onBecameActive"); }
  void onBecameInactive() override { note("onBecameInactive"); }

 private:
  void note(const char* what) { journal->push_back(object().name() + "." + what); }
};

class RecordingCompanion : public engine::Component, public DeziDUzadu::IStatusChanged {
 public:
  Journal* journal = nullptr;
  std::string label;

  // The label tells companions on the same object apart, where the object's name could not: label
  // A and status 2 give "A.status 2".
  void statusChanged(int newStatus) override { journal->push_back(label + ".status " + std::to_string(newStatus)); }
  void initialize() override { journal->push_back(label + ".initialize"); }
};

struct PagerOptions {
  std::vector<std::string> children = {"Page0", "Page1", "Page2"};
  int openOnStart = 0;
  bool remember = false;  // a RememberPage between the pager and its companions
};

// Adds the pager first, then its references, companions and child pages, and returns the pager,
// which the scene owns. The journal is kept by address in each recorder, so it must outlive their
// use of it.
inline DeziDUzadu::PageController& buildRecordingPager(engine::Scene& s, Journal& journal,
                                                       const PagerOptions& options = {}) {
  engine::SceneObject& object = s.createObject("Pager");
  auto& pager = object.addComponent<DeziDUzadu::PageController>();
  const struct {
    const char* name;
    float x;
    // A reference into the pager itself, so resetting it in the loop below fills the pager's own
    // field even though the table is const.
    engine::Ref<engine::Transform>& reference;
  } places[] = {{"Left", -1000, pager.leftOrDownPosition},
                {"Active", 0, pager.activePositon},
                {"Right", 1000, pager.rightOrUpPosition}};
  for (const auto& place : places) {
    engine::SceneObject& marker = s.createObject(place.name);
    marker.transform().setPosition({place.x, 0, 0});
    place.reference.reset(&marker.transform());
  }
  // The order of adding matters to tests that compare journals: A is added before B, and its notes
  // are expected first.
  if (options.remember) object.addComponent<DeziDUzadu::RememberPage>();
  for (const char* label : {"A", "B"}) {
    auto& companion = object.addComponent<RecordingCompanion>();
    companion.journal = &journal;
    companion.label = label;
  }
  for (const std::string& name : options.children) {
    // Children are created in the order of the list, which becomes the page order.
    engine::SceneObject& child = s.createObject(name, &object);
    // With start position 0, rfind can match only at the very beginning, so this is a prefix test:
    // "Page0" gets a page, "Plain" does not.
    if (name.rfind("Page", 0) == 0) child.addComponent<RecordingPage>().journal = &journal;
  }
  // Set after the children exist. For 0 no call is made and the pager keeps its own default, which
  // opens the first page.
  if (options.openOnStart != 0) pager.setPageOpenOnStart(options.openOnStart);
  return pager;
}

class RecordingPagerTest : public ::testing::Test {
 protected:
  // Loading again points pager at the new scene's pager but leaves the journal as it is, so
  // start-up notes stay in it until take() is called.
  void load(const PagerOptions& options = {}) {
    f.load([&](engine::Scene& s) { pager = &buildRecordingPager(s, journal, options); });
  }
  // What was noted since the last call.
  Journal take() { return std::exchange(journal, {}); }
  // Looks the child up directly under the pager; the name must exist, as the result is used
  // unchecked.
  float x(const std::string& child) { return f.scene().find("Pager/" + child)->transform().position().x; }

  testing_support::EngineFixture f;
  Journal journal;
  DeziDUzadu::PageController* pager = nullptr;
};

}  // namespace pages_test
