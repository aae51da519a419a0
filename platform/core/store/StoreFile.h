// The persistent store's SQLite file: opening or creating it, setting a damaged one aside, and
// writing each batch of changes in one transaction so that a crash or a kill never tears it.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreFile {
 public:
  struct Opened {
    std::unique_ptr<StoreFile> file;  // empty when the folder or the file cannot be used
    std::vector<StoreEntry> entries;
  };

  // Opens `file`, creating its folder and an empty store when they are missing. A file that is
  // not a valid store is renamed aside (`<file>.damaged-N`) and replaced by an empty store. Each
  // problem is told in one log line.
  static Opened open(const std::filesystem::path& file);

  ~StoreFile();

  // Applies one batch atomically: everything is erased first when `eraseAll`, then each change is
  // written. A failure is logged, nothing of the batch lands, and the result is false.
  bool save(bool eraseAll, std::span<const StoreChange> changes);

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
  static Attempt openOrCreate(const std::filesystem::path& file);
  Attempt connect();
  Attempt recognise();
  Attempt failure(int code) const;
  int queryText(const char* sql, std::string& result);
  bool prepare(Statement& statement, const char* sql);
  bool load(std::vector<StoreEntry>& entries);
  bool write(const StoreChange& change);
  static bool run(const Statement& statement);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, CloseDatabase> database_;
  // Declared after the database so that they are finalized before it closes.
  Statement begin_, commit_, rollback_, select_, put_, erase_, eraseAll_;
};

}  // namespace engine
