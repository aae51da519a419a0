// A file that readers see whole or not at all: the bytes go to a temporary file in the target's
// folder, and commit() flushes them to the disk, checks them, renames the temporary file over the
// target and flushes the folder. A file dropped without commit() leaves the target as it was. Only
// a regular file (or nothing) is replaced: a device or a folder at the target is refused.
// Temporary files are named ".rebound-tmp-<process>-XXXXXX", short whatever the target's name, and
// those a killed process left in the folder are removed when the next file is made there.
//
//   AtomicFile out("shot.png");
//   out.write(bytes);
//   if (Fault fault = out.commit()) log(fault.message());
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/Fault.h"

namespace engine {

class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False once anything has failed (told by commit).
  bool write(std::string_view bytes);
  // For encoders that write through stdio themselves; null when the file could not be made.
  std::FILE* handle() { return file_; }
  // Puts the file in place; the fault of any write, the flush or the rename when one failed.
  Fault commit();
  // The first thing that went wrong so far, naming the file.
  const Fault& fault() const { return fault_; }

 private:
  void fail(const char* what);

  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  Fault fault_;
};

// The whole of `bytes` as the file at `path`.
Fault writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine
