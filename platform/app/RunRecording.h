// Recording a run of a program into a file, and replaying one: the replay feeds the recorded input
// at the recorded frame times and checks the scene against the recorded digests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Fault.h"
#include "platform/core/Recording.h"

namespace engine {

// The identity of this build (its commit and a digest of any uncommitted change): replays need the
// build that recorded them.
const char* buildIdentity();

class RunRecorder {
 public:
  // Takes the store's values as they are now: call it before the first scene loads.
  RunRecorder(Engine& engine, RecordingHeader header, std::filesystem::path file);

  // Before each frame, once everything has been fed for it.
  void beforeFrame(double dt);
  // After each frame.
  void afterFrame();
  // Writes the file whole or not at all, and logs what it wrote.
  Fault save();

 private:
  Engine& engine_;
  std::filesystem::path file_;
  RecordingWriter writer_;
  std::vector<std::uint32_t> digests_;
};

class RunReplayer {
 public:
  // The recording in `file`, when `program` designed for a screen of `screenSize` can replay it
  // (on the recorded screen, that size grown along one side); else why not.
  static Result<std::unique_ptr<RunReplayer>> open(const std::filesystem::path& file, const std::string& program,
                                                   Vec2 screenSize);

  const RecordingHeader& header() const { return recording_.header; }
  long frameCount() const { return static_cast<long>(recording_.frames.size()); }
  bool finished() const { return next_ >= recording_.frames.size(); }
  // Puts the recorded store in place of the engine's (before the first scene loads).
  void restoreStore(Engine& engine) const;
  // Replaces whatever was fed with the next frame's recorded input; returns its frame time.
  double beforeFrame(Engine& engine);
  // Checks the scene after the frame; false at the first difference, told by divergence().
  bool afterFrame(Engine& engine);
  const std::string& divergence() const { return divergence_; }
  // "Replay matched: N frames, M checks" once every frame has matched.
  std::string summary() const;

 private:
  explicit RunReplayer(Recording recording) : recording_(std::move(recording)) {}
  // What differs at digest `index` of the scene now, against the `recorded` digest.
  std::string describe(Engine& engine, std::size_t index, std::uint32_t recorded) const;

  Recording recording_;
  std::size_t next_ = 0;
  std::size_t checks_ = 0;
  std::vector<std::uint32_t> digests_;
  std::string divergence_;
};

}  // namespace engine
