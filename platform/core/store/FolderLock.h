// The claim of one process on a data folder: an advisory lock on a file in the folder, held for as
// long as this object lives. The system drops the lock of a process that dies, however it dies, so
// a killed copy never blocks the next one.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class Outcome {
    Owned,            // this process owns the folder
    HeldByAnother,    // another process owns it
    CannotLock,       // the lock file cannot be made or locked (see problem())
  };

  // Claims `folder` without waiting. The folder must exist.
  static FolderLock claim(const std::filesystem::path& folder);

  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

  Outcome outcome() const { return outcome_; }
  bool owned() const { return outcome_ == Outcome::Owned; }
  const std::string& problem() const { return problem_; }

 private:
  int descriptor_ = -1;
  Outcome outcome_ = Outcome::CannotLock;
  std::string problem_;
};

}  // namespace engine
