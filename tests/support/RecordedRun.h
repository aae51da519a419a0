// Runs a harness while recording what it is fed, and replays a recording in a fresh harness, as
// the programs' --record and --replay do.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/Harness.h"
#include "platform/app/RunRecording.h"
#include "tests/support/FileBytes.h"

namespace testing_support {

// A file of the temporary folder, named for this test process.
inline std::filesystem::path recordingFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".rec");
}

inline engine::RecordingHeader recordingHeader(engine::Harness& h, std::string program, std::string scene) {
  return {std::move(program), std::move(scene), 1, engine::buildIdentity(), h.engine().screenSize(), false, {}};
}

// Steps `frames` frames, `feed(frame)` giving the input of each before it, and records them.
inline void recordFrames(engine::Harness& h, engine::RunRecorder& recorder, int frames,
                         const std::function<void(int)>& feed) {
  for (int frame = 0; frame < frames; ++frame) {
    feed(frame);
    recorder.beforeFrame(1.0 / 60.0);
    h.step();
    recorder.afterFrame();
  }
}

// Replays `file` in `h` to its end, `load` loading the first scene once the recorded store is in
// place; the line of the first divergence, or the summary when every check matched.
inline std::string replayInto(engine::Harness& h, const std::filesystem::path& file, const std::string& program,
                              const std::function<bool()>& load) {
  auto opened = engine::RunReplayer::open(file, program, h.engine().screenSize());
  if (!opened) return opened.fault().message();
  std::unique_ptr<engine::RunReplayer> replayer = *std::move(opened);
  replayer->restoreStore(h.engine());
  if (!load()) return "the scene did not load";
  while (!replayer->finished()) {
    h.step(replayer->beforeFrame(h.engine()));
    if (!replayer->afterFrame(h.engine())) return replayer->divergence();
  }
  return replayer->summary();
}

}  // namespace testing_support
