// A visit of the gallery recorded (an entry of the menu, then Back) and replayed: the replay takes
// the same way through the scenes and matches every check.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/app/Harness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "tests/support/NoFault.h"
#include "tests/support/RecordedRun.h"

using namespace engine;
using namespace testing_support;

namespace {

TEST(RecordedGalleryVisit, ReplaysThroughTheSameScenes) {
  std::filesystem::path file = recordingFile("recorded-gallery-visit");
  {
    // This block ends the recording's harness and recorder before the replay starts with a harness
    // of its own.
    Harness h;
    RunRecorder recorder(h.engine(), recordingHeader(h, "gallery", "MainMenue"), file);
    ASSERT_TRUE(h.load("MainMenue"));
    std::set<std::string> visited;
    // Only presses; the release comes one frame later, from the frame callback. A missing object
    // fails the test but lets the recording run on.
    auto tap = [&](const char* path) {
      if (SceneObject* target = h.scene().find(path)) h.pointerDown(screenCenterOf(*target));
      else ADD_FAILURE() << "no " << path << " in " << h.scene().name();
    };
    // The input hangs on frame numbers: the entry is pressed at 30 and released at 31, Back at 150
    // and 151, which leaves time for each scene to change.
    recordFrames(h, recorder, 300, [&](int frame) {
      visited.insert(h.scene().name());
      if (frame == 30) tap("Canvas/Levels/Viewport/Content/Menus");
      if (frame == 150) tap("Canvas/TitleBar/Back");
      if (frame == 31 || frame == 151) h.pointerUp();
    });
    ASSERT_TRUE(testing_support::noFault(recorder.save()));
    // A set shows which scenes were seen but not the return, so the scene at the end is checked
    // separately.
    EXPECT_EQ(visited, (std::set<std::string>{"MainMenue", "Menus"}));
    EXPECT_EQ(h.scene().name(), "MainMenue");
  }
  Harness h;
  // The whole message is compared, so a replay with fewer frames or checks fails too, even if
  // everything it did compare matched.
  EXPECT_EQ(replayInto(h, file, "gallery", [&] { return h.load("MainMenue"); }),
            "Replay matched: 300 frames, 5 checks of the scene");
  EXPECT_EQ(h.scene().name(), "MainMenue");
  std::filesystem::remove(file);
}

}  // namespace
