// The persistent store's SQLite file: opening or creating it, setting a damaged one aside, and
// writing each batch of changes in one transaction so that a crash or a kill never tears it. A
// batch holds only the keys that changed, merged into what the file holds then, so that several
// copies of the program writing one file keep each other's changes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Fault.h"
#include "platform/core/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreFile {
 public:
  enum class Access { ReadOnly, ReadWrite };

  struct Opened {
    std::unique_ptr<StoreFile> file;  // ready to write; empty when the file cannot be written
    std::vector<StoreEntry> entries;  // what the file holds, when it could be read
    Fault problem;                    // why the file cannot be written
  };

  // With ReadWrite, opens `file` for writing, creating an empty store when it is missing; a file
  // that is not a valid store is renamed aside (`<file>.damaged-N`, told in one log line) and
  // replaced by an empty store. When the file cannot be written it is still read if it can be.
  // With ReadOnly the file is only read: nothing is created, set aside or written. Anything but a
  // regular file in its place (a folder, a pipe, a device) is neither read nor written.
  // `lockWait` is how long to wait for another connection's lock. Creating and setting aside are
  // for one process at a time: the caller holds the folder's lock for ReadWrite.
  [[nodiscard]]
  static Opened open(const std::filesystem::path& file, Access access, std::chrono::milliseconds lockWait);

  ~StoreFile();

  // How long save() waits for another connection's lock before it gives up.
  void setLockWait(std::chrono::milliseconds wait);
  // Applies one batch atomically: everything is erased first when `eraseAll`, then each change is
  // written. On a failure nothing of the batch lands and the fault says why.
  Fault save(bool eraseAll, std::span<const StoreChange> changes);
  // Whether another file now lies at this file's path, or none: another copy set it aside as
  // damaged, or someone removed it. Writes to this one would be lost.
  bool replaced() const;

 private:
  struct Attempt;
  struct CloseDatabase {
    void operator()(sqlite3* database) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  StoreFile(std::filesystem::path file, sqlite3* database);
  void noteIdentity();
  [[nodiscard]]
  static Attempt connect(const std::filesystem::path& file, Access access, std::chrono::milliseconds lockWait);
  [[nodiscard]]
  static Attempt connect(const std::filesystem::path& file, Access access, std::chrono::milliseconds lockWait,
                         bool asItLies);
  [[nodiscard]] static Attempt openOrCreate(const std::filesystem::path& file, std::chrono::milliseconds lockWait);
  Attempt prepareWriting();
  Attempt recognise();
  Attempt failure(int code) const;
  int queryText(const char* sql, std::string& result);
  bool prepare(Statement& statement, const char* sql);
  [[nodiscard]] bool load(std::vector<StoreEntry>& entries);
  bool write(const StoreChange& change);
  [[nodiscard]] static bool run(const Statement& statement);

  std::filesystem::path file_;
  std::uint64_t device_ = 0, inode_ = 0;  // of the file opened
  std::unique_ptr<sqlite3, CloseDatabase> database_;
  // Declared after the database so that they are finalized before it closes.
  Statement begin_, commit_, rollback_, select_, put_, putHighest_, erase_, eraseAll_;
};

}  // namespace engine
