#include "platform/core/detail/StoreFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Tells our files from any other SQLite database ("RbSt").
constexpr int kApplicationId = 0x52625374;

// The kind tag of each row; other tags (from a later version) read as missing keys.
constexpr int kIntKind = 1;
constexpr int kFloatKind = 2;
constexpr int kTextKind = 3;

// The one table of a store, as SQLite keeps its definition; any other schema is not ours.
constexpr const char* kEntriesTable = R"(CREATE TABLE entries (
  key TEXT PRIMARY KEY NOT NULL,
  kind INTEGER NOT NULL,
  int_value INTEGER,
  float_value REAL,
  text_value TEXT
) WITHOUT ROWID)";

// The files SQLite keeps beside a database while it is open or after a crash: its logs of
// changes and the shared index of the write-ahead log.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// Journals travel with their database: one left behind would be replayed into the next file of
// that name.
bool moveWithJournals(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) return false;
  for (const char* suffix : kJournalSuffixes) {
    fs::rename(withSuffix(from, suffix), withSuffix(to, suffix), error);
  }
  return true;
}

void removeJournals(const fs::path& file) {
  std::error_code error;
  for (const char* suffix : kJournalSuffixes) fs::remove(withSuffix(file, suffix), error);
}

// A store holds a few values; a file far larger is no store of ours, and loading it could fill the
// memory.
constexpr std::uintmax_t kLargestStore = std::uintmax_t{64} << 20;

Fault tooLarge(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size <= kLargestStore) return {};
  return Fault("it is larger than " + std::to_string(kLargestStore >> 20) + " MiB (" + std::to_string(size) +
               " bytes)");
}

// Names the first of the store's files that is there but not a regular file.
Fault irregular(const fs::path& file) {
  std::vector<fs::path> files = {file};
  for (const char* suffix : kJournalSuffixes) files.push_back(withSuffix(file, suffix));
  for (const fs::path& each : files) {
    struct stat status {};
    if (::stat(each.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      return Fault(each == file ? std::string("it is not a regular file") : each.string() + " is not a regular file");
  }
  return {};
}

fs::path freeAsideName(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path aside = withSuffix(file, ".damaged-" + std::to_string(number));
    std::error_code error;
    if (!fs::exists(aside, error)) return aside;
  }
}

// The empty store is built under another name and renamed into place, so that a kill while
// creating it leaves either no store or a whole one.
Fault createEmpty(const fs::path& file) {
  const fs::path building = withSuffix(file, ".new");
  std::error_code ignored;
  fs::remove(building, ignored);
  removeJournals(building);
  removeJournals(file);
  sqlite3* database = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int code = sqlite3_open_v2(building.c_str(), &database, flags, nullptr);
  const std::string schema = "PRAGMA application_id = " + std::to_string(kApplicationId) + ";" + kEntriesTable +
                             "; PRAGMA journal_mode = WAL;";
  if (code == SQLITE_OK) code = sqlite3_exec(database, schema.c_str(), nullptr, nullptr, nullptr);
  std::string problem = code == SQLITE_OK ? "" : sqlite3_errmsg(database);
  sqlite3_close_v2(database);
  std::error_code error;
  if (problem.empty()) fs::rename(building, file, error);
  if (error) problem = error.message();
  if (problem.empty()) return {};
  fs::remove(building, ignored);
  removeJournals(building);
  return Fault("cannot create it: " + problem);
}

// The file as an SQLite URI that reads it without locks or a shared index, trusting that nothing
// changes it meanwhile.
std::string asUnchanging(const fs::path& file) {
  std::string uri = "file:";
  for (const unsigned char c : fs::absolute(file).string()) {
    constexpr char hex[] = "0123456789ABCDEF";
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

// Values are int32; the column holds 64 bits, so a file edited by hand may hold more.
int clampToInt(sqlite3_int64 value) {
  return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

std::string columnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Unreadable pages or a file that is no database are the file's fault; anything else (permissions,
// a full disk, a lock) is the folder's, and leaves the file where it is.
bool meansDamaged(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

struct StoreFile::Attempt {
  Attempt() = default;
  Attempt(Fault problem, bool damaged = false) : problem(std::move(problem)), damaged(damaged) {}

  std::unique_ptr<StoreFile> file;  // set when the file is open for writing
  std::vector<StoreEntry> entries;
  Fault problem;         // why the file cannot be used
  bool damaged = false;  // the problem lies in the file's content, not in its folder
};

void StoreFile::CloseDatabase::operator()(sqlite3* database) const { sqlite3_close_v2(database); }
void StoreFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(fs::path file, sqlite3* database) : file_(std::move(file)), database_(database) {}
StoreFile::~StoreFile() = default;

StoreFile::Opened StoreFile::open(const fs::path& file, Access access, std::chrono::milliseconds lockWait) {
  // SQLite would wait for ever on a pipe, in the store's place or a journal's.
  if (Fault problem = irregular(file)) return {nullptr, {}, problem};
  if (access == Access::ReadOnly) {
    if (Fault problem = tooLarge(file)) return {nullptr, {}, problem};
    Attempt reading = connect(file, Access::ReadOnly, lockWait);
    return {nullptr, std::move(reading.entries), Fault("opened to read only")};
  }
  Attempt attempt = openOrCreate(file, lockWait);
  if (attempt.damaged) {
    const fs::path aside = freeAsideName(file);
    if (!moveWithJournals(file, aside))
      return {nullptr, {}, Fault(attempt.problem.message() + " and cannot be moved aside")};
    log("store: " + file.string() + " is damaged (" + attempt.problem.message() + "); moved it to " + aside.string() +
        " and starting with defaults");
    attempt = openOrCreate(file, lockWait);
  }
  if (!attempt.problem) return {std::move(attempt.file), std::move(attempt.entries), {}};
  // A file that cannot be written may still be read: its values are shown and the changes wait.
  Attempt reading = connect(file, Access::ReadOnly, lockWait);
  return {nullptr, std::move(reading.entries), std::move(attempt.problem)};
}

StoreFile::Attempt StoreFile::openOrCreate(const fs::path& file, std::chrono::milliseconds lockWait) {
  std::error_code error;
  if (!fs::exists(file, error)) {
    if (Fault problem = createEmpty(file)) return problem;
  }
  if (Fault problem = tooLarge(file)) return {problem, true};
  return connect(file, Access::ReadWrite, lockWait);
}

StoreFile::Attempt StoreFile::connect(const fs::path& file, Access access, std::chrono::milliseconds lockWait) {
  Attempt attempt = connect(file, access, lockWait, false);
  // A reader of a write-ahead-logged file needs its shared index beside it; in a folder where that
  // cannot be made, the file is read as it lies, unless a log of changes not in it yet is there.
  std::error_code error;
  const bool logEmpty = fs::file_size(withSuffix(file, "-wal"), error) == 0 || error;
  if (attempt.problem && !attempt.damaged && access == Access::ReadOnly && logEmpty) {
    Attempt asItLies = connect(file, access, lockWait, true);
    if (!asItLies.problem) return asItLies;
  }
  return attempt;
}

StoreFile::Attempt StoreFile::connect(const fs::path& file, Access access, std::chrono::milliseconds lockWait,
                                      bool asItLies) {
  sqlite3* database = nullptr;
  const int mode = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  const int code = asItLies ? sqlite3_open_v2(asUnchanging(file).c_str(), &database, mode | SQLITE_OPEN_URI, nullptr)
                            : sqlite3_open_v2(file.c_str(), &database, mode, nullptr);
  std::unique_ptr<StoreFile> store(new StoreFile(file, database));
  if (code != SQLITE_OK) return store->failure(code);
  store->noteIdentity();
  store->setLockWait(lockWait);
  Attempt attempt = store->recognise();
  if (!attempt.problem && access == Access::ReadWrite) attempt = store->prepareWriting();
  if (!attempt.problem && !store->load(attempt.entries)) attempt = store->failure(sqlite3_errcode(database));
  if (!attempt.problem && access == Access::ReadWrite) attempt.file = std::move(store);
  return attempt;
}

void StoreFile::noteIdentity() {
  struct stat status {};
  if (::stat(file_.c_str(), &status) != 0) return;
  device_ = status.st_dev;
  inode_ = status.st_ino;
}

bool StoreFile::replaced() const {
  struct stat status {};
  return ::stat(file_.c_str(), &status) != 0 || status.st_dev != device_ || status.st_ino != inode_;
}

void StoreFile::setLockWait(std::chrono::milliseconds wait) {
  sqlite3_busy_timeout(database_.get(), static_cast<int>(wait.count()));
}

StoreFile::Attempt StoreFile::prepareWriting() {
  // The write lock is taken at the start of a batch, so that waiting for it is all in one place.
  if (!prepare(begin_, "BEGIN IMMEDIATE") || !prepare(commit_, "COMMIT") || !prepare(rollback_, "ROLLBACK") ||
      !prepare(put_, "REPLACE INTO entries (key, kind, int_value, float_value, text_value) "
                     "VALUES (?1, ?2, ?3, ?4, ?5)") ||
      // Every value on the right is the row's old one, so the kind is tested before it changes.
      !prepare(putHighest_, "INSERT INTO entries (key, kind, int_value, float_value, text_value) "
                            "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                            "int_value = CASE WHEN kind = excluded.kind THEN max(int_value, excluded.int_value) "
                            "ELSE excluded.int_value END, float_value = NULL, text_value = NULL") ||
      !prepare(erase_, "DELETE FROM entries WHERE key = ?1") || !prepare(eraseAll_, "DELETE FROM entries")) {
    return failure(sqlite3_errcode(database_.get()));
  }
  // Write-ahead log with synchronous=NORMAL: a commit is an append without a disk sync, cheap
  // enough for the end of any frame, and a crash or a kill still loses no committed change (only
  // a power cut may lose the last few, never tearing the file). A rollback journal with FULL would
  // wait for several syncs on every flush.
  std::string mode;
  if (const int code = queryText("PRAGMA journal_mode = WAL", mode); code != SQLITE_OK) return failure(code);
  if (mode != "wal") return Attempt(Fault("cannot keep a write-ahead log beside it"));
  const int code = sqlite3_exec(database_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return failure(code);
  return {};
}

// Whether the file is whole, is ours and holds exactly the table we make, primary key and all.
StoreFile::Attempt StoreFile::recognise() {
  std::string result;
  if (const int code = queryText("PRAGMA quick_check(1)", result); code != SQLITE_OK) return failure(code);
  if (result != "ok") return {Fault("integrity check: " + result), true};
  if (const int code = queryText("PRAGMA application_id", result); code != SQLITE_OK) return failure(code);
  if (result != std::to_string(kApplicationId)) return {Fault("not a store of this game"), true};
  const char* schema = "SELECT group_concat(type || ' ' || name || ': ' || ifnull(sql, ''), char(10)) FROM sqlite_schema";
  if (const int code = queryText(schema, result); code != SQLITE_OK) return failure(code);
  if (result != std::string("table entries: ") + kEntriesTable) return {Fault("unexpected tables"), true};
  if (!prepare(select_, "SELECT key, kind, int_value, float_value, text_value FROM entries")) {
    return failure(sqlite3_errcode(database_.get()));
  }
  return {};
}

StoreFile::Attempt StoreFile::failure(int code) const {
  return {Fault(sqlite3_errmsg(database_.get())), meansDamaged(code)};
}

int StoreFile::queryText(const char* sql, std::string& result) {
  Statement query;
  if (!prepare(query, sql)) return sqlite3_errcode(database_.get());
  const int code = sqlite3_step(query.get());
  if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_ERROR : code;
  result = columnText(query.get(), 0);
  return SQLITE_OK;
}

bool StoreFile::prepare(Statement& statement, const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  const int code = sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared,
                                      nullptr);
  statement.reset(prepared);
  return code == SQLITE_OK;
}

bool StoreFile::load(std::vector<StoreEntry>& entries) {
  sqlite3_stmt* row = select_.get();
  int code;
  while ((code = sqlite3_step(row)) == SQLITE_ROW) {
    std::string key = columnText(row, 0);
    switch (sqlite3_column_int(row, 1)) {
      case kIntKind:
        entries.push_back({std::move(key), clampToInt(sqlite3_column_int64(row, 2))});
        break;
      case kFloatKind:
        // SQLite stores NaN as NULL.
        entries.push_back({std::move(key), sqlite3_column_type(row, 3) == SQLITE_NULL
                                               ? std::numeric_limits<float>::quiet_NaN()
                                               : static_cast<float>(sqlite3_column_double(row, 3))});
        break;
      case kTextKind:
        entries.push_back({std::move(key), columnText(row, 4)});
        break;
    }
  }
  sqlite3_reset(row);
  return code == SQLITE_DONE;
}

Fault StoreFile::save(bool eraseAll, std::span<const StoreChange> changes) {
  bool written = run(begin_) && (!eraseAll || run(eraseAll_));
  for (const StoreChange& change : changes) written = written && write(change);
  written = written && run(commit_);
  if (written) return {};
  Fault problem(sqlite3_errmsg(database_.get()));
  // A rollback that fails leaves the transaction to end with the connection; the fault told is the write's.
  if (!sqlite3_get_autocommit(database_.get())) (void)run(rollback_);
  return problem;
}

bool StoreFile::write(const StoreChange& change) {
  const bool erases = std::holds_alternative<std::monostate>(*change.value);
  const bool merges = change.keepHighest && std::holds_alternative<int>(*change.value);
  const Statement& statement = erases ? erase_ : merges ? putHighest_ : put_;
  sqlite3_stmt* row = statement.get();
  sqlite3_bind_text(row, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(change.value)) {
    sqlite3_bind_int(row, 2, kIntKind);
    sqlite3_bind_int64(row, 3, *number);
  } else if (const float* real = std::get_if<float>(change.value)) {
    sqlite3_bind_int(row, 2, kFloatKind);
    sqlite3_bind_double(row, 4, *real);
  } else if (const std::string* text = std::get_if<std::string>(change.value)) {
    sqlite3_bind_int(row, 2, kTextKind);
    sqlite3_bind_text64(row, 5, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return run(statement);
}

bool StoreFile::run(const Statement& statement) {
  const int code = sqlite3_step(statement.get());
  sqlite3_reset(statement.get());
  sqlite3_clear_bindings(statement.get());
  return code == SQLITE_DONE;
}

}  // namespace engine
